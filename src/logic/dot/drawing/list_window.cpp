#include "logic/dot/drawing/list_window.h"

#include <algorithm>

namespace velbrin {
namespace {

constexpr int VISIBLE_ROWS = DOT_SCREEN_HEIGHT / ROW_HEIGHT;

}  // namespace

int MoveSelection(int nSelect, int nStep, int nCount)
{
    const int nMoved = nSelect + nStep;
    if (nCount == 0 || nMoved >= nCount)
        return 0;
    return nMoved < 0 ? nCount - 1 : nMoved;
}

void DrawListWindow(int nCount, int nSelect, const RowPainter& drawRow)
{
    const int nFirst = std::max(std::min(nSelect - 1, nCount - VISIBLE_ROWS), 0);
    const int nEnd = std::min(nFirst + VISIBLE_ROWS, nCount);
    for (int nEntry = nFirst; nEntry < nEnd; ++nEntry)
        drawRow(nEntry, RowRect(nEntry - nFirst), nEntry == nSelect);
}

void DrawIconRow(dotBitmap& target, const ByteFont& font, CRect row, const char* szPicture,
                 const char* szText, bool bSelected)
{
    DrawPicture(target, szPicture, IconRectOf(row));
    DrawTextLine(target, font, TextRectOf(row), szText, ALIGN_VCENTER);
    if (bSelected)
        target.InvertRect(row);
}

void DrawFriend(dotBitmap& target, const ByteFont& font, const CRect& row, const char* szStatusPicture,
                const char* szName, bool bSelected)
{
    const CRect icon = IconRectOf(row);
    CRect text = TextRectOf(row);
    DrawPicture(target, szStatusPicture, icon);
    DrawTextLine(target, font, {text.left + 1, text.top, text.right, text.bottom}, szName, ALIGN_VCENTER);
    if (bSelected) {
        target.InvertRect(text);
        target.DrawRectFrame({icon.left, icon.top, icon.right - 1, icon.bottom - 1});
    }
}

}  // namespace velbrin
