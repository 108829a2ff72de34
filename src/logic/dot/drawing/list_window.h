// The scrolling list of the call and contact screens: three rows, each an icon and a text.
#pragma once

#include "logic/dot/drawing/draw.h"

#include <functional>

namespace velbrin {

inline constexpr int ROW_HEIGHT = 16;

// Row 0 is at the top of the screen.
constexpr CRect RowRect(int nRow)
{
    return {0, nRow * ROW_HEIGHT, DOT_SCREEN_WIDTH, (nRow + 1) * ROW_HEIGHT};
}

// The square at the left of a row.
constexpr CRect IconRectOf(const CRect& row)
{
    return {row.left, row.top, row.left + row.Height(), row.bottom};
}

// The rest of the row.
constexpr CRect TextRectOf(const CRect& row)
{
    return {IconRectOf(row).right, row.top, row.right, row.bottom};
}

// Past the last entry comes the first, before the first the last. An empty list keeps 0.
int MoveSelection(int nSelect, int nStep, int nCount);

using RowPainter = std::function<void(int nEntry, const CRect& row, bool bSelected)>;

// Has each entry of the window drawn, from the top. The selection is the middle row wherever the list allows.
// Only entries below nCount are asked for, even when the selection lies beyond them.
void DrawListWindow(int nCount, int nSelect, const RowPainter& drawRow);

// An icon and a text; selected, all of the row is inverted.
void DrawIconRow(dotBitmap& target, const ByteFont& font, CRect row, const char* szPicture,
                 const char* szText, bool bSelected);

// A contact; selected, the name is inverted and the status picture framed.
void DrawFriend(dotBitmap& target, const ByteFont& font, const CRect& row, const char* szStatusPicture,
                const char* szName, bool bSelected);

}  // namespace velbrin
