#include "logic/dot/drawing/page_image.h"

namespace velbrin {

PageImage PackPageImage(const dotBitmap& screen)
{
    constexpr int PAGE_HEIGHT = 8;

    PageImage image{};
    for (int y = 0; y < DOT_SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < DOT_SCREEN_WIDTH; ++x) {
            if (screen.IsOn(x, y))
                image[y / PAGE_HEIGHT * DOT_SCREEN_WIDTH + x] |= 1 << y % PAGE_HEIGHT;
        }
    }
    return image;
}

}  // namespace velbrin
