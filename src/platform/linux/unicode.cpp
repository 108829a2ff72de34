/*
 * Checks and converts zero-terminated UTF-8 text with GLib.
 */
#include "platform/unicode.h"

#include "platform/linux/glib_pointer.h"

namespace velbrin {

bool IsValidUtf8(const char* szText)
{
    return g_utf8_validate(szText, -1, nullptr);
}

_chTString<unsigned short> Utf8ToUtf16(const char* szText)
{
    // GLib gives null for malformed text; its buffer is freed on return.
    const GLibPointer<gunichar2> pUnits(g_utf8_to_utf16(szText, -1, nullptr, nullptr, nullptr));
    return pUnits.get();
}

}  // namespace velbrin
