#pragma once

#include "foundation/tstring.h"

#include <cstdint>
#include <span>

namespace velbrin {

// Two upper-case digits for each byte, each pair followed by the separator unless that is NUL.
_chTString<char> HexText(std::span<const std::uint8_t> bytes, char cSeparator = 0);

// Both cost nothing while tracing is off.
void TraceBytesOut(std::span<const std::uint8_t> bytes);
void TraceBytesIn(std::span<const std::uint8_t> bytes);

}  // namespace velbrin
