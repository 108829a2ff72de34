// The characters of the segment displays. Lower case shows as upper case, NUL as a blank.
//
//     -- 0 --          ---- 0 ----
//    5       1        5  8  9  10 1
//     -- 6 --          - 6 - - 7 -
//    4       2        4 13  12 11 2
//     -- 3 --          ---- 3 ----
#pragma once

#include <cstdint>

namespace velbrin {

// Seven segments. A byte from 0x80 up is its own pattern; any other without a glyph lights them all.
std::uint8_t Text2Bit8(char character);

// Fourteen segments. A character without a glyph is a star.
std::uint16_t Text2Bit16(char character);

}  // namespace velbrin
