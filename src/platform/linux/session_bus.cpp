/*
 * Finds the session bus through the environment variable, or else by the socket in the user's
 * runtime folder.
 */
#include "platform/linux/session_bus.h"

#include "platform/linux/glib_pointer.h"

#include <cstring>

namespace velbrin {

_chTString<char> FindSessionBus()
{
    if (const char* szAddress = g_getenv("DBUS_SESSION_BUS_ADDRESS"))
        return std::strstr(szAddress, "autolaunch:") ? "" : szAddress;

    const _chTempString<char> strSocket("%s/bus", g_get_user_runtime_dir());
    if (!g_file_test(strSocket, G_FILE_TEST_EXISTS))
        return {};
    // A path may hold characters that have a meaning in a D-Bus address.
    const GLibPointer<char> pEscaped(g_dbus_address_escape_value(strSocket));
    return _chTempString<char>("unix:path=%s", pEscaped.get());
}

}  // namespace velbrin
