#pragma once

#include "device/codes.h"
#include "logic/dot/drawing/dot_bitmap.h"

#include <array>

namespace velbrin {

// A screen as CMD_DEV_DRAW_SCREEN takes it.
using PageImage = std::array<unsigned char, DOT_IMAGE_SIZE>;

// The bitmap has the size of the screen.
PageImage PackPageImage(const dotBitmap& screen);

}  // namespace velbrin
