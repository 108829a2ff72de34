#pragma once

#include "foundation/tstring.h"

namespace velbrin {

bool IsValidUtf8(const char* szText);

// Empty for a text that is not valid UTF-8.
_chTString<unsigned short> Utf8ToUtf16(const char* szText);

}  // namespace velbrin
