#pragma once

namespace velbrin {

// Right and bottom lie just outside the rectangle.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool operator==(const CRect&) const = default;
};

// Where something is placed in a rectangle. Centring wins over the far edge.
inline constexpr unsigned ALIGN_TOP_LEFT = 0;
inline constexpr unsigned ALIGN_HCENTER = 1;
inline constexpr unsigned ALIGN_RIGHT = 2;
inline constexpr unsigned ALIGN_VCENTER = 4;
inline constexpr unsigned ALIGN_BOTTOM = 8;
inline constexpr unsigned ALIGN_CENTER = ALIGN_HCENTER | ALIGN_VCENTER;

}  // namespace velbrin
