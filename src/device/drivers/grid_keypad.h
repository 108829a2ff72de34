#pragma once

#include "device/device_phone.h"

namespace velbrin {

// The digits of a keypad whose raw byte is row << 4 | column.
inline constexpr KeyMapEntry GRID_DIGIT_KEYS[] = {
    {0x00, '1'}, {0x01, '2'}, {0x02, '3'},  //
    {0x10, '4'}, {0x11, '5'}, {0x12, '6'},  //
    {0x20, '7'}, {0x21, '8'}, {0x22, '9'},  //
    {0x30, '*'}, {0x31, '0'}, {0x32, '#'},
};

}  // namespace velbrin
