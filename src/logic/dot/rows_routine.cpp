#include "logic/dot/rows_routine.h"

namespace velbrin {
namespace {

constexpr unsigned EMPTY_SHOW_TIME = 500;  // milliseconds

}  // namespace

void RowsRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    case KEY_UP: ScrollView(-1); break;
    case KEY_DOWN: ScrollView(+1); break;
    case KEY_SEND:
        if (HasSelection() && TargetOf(m_nSelect))
            CloseAndCall(TargetOf(m_nSelect));
        break;
    case KEY_SWITCH:
        if (HasSelection())
            OpenRow(m_nSelect);
        break;
    case KEY_END: FreeRoutine(true); break;
    default: bHandled = 0;
    }
}

void RowsRoutine::On_DigitKeyPress(char digit, int& bHandled)
{
    if (digit == '#')
        On_FuncKeyPress(KEY_SEND, bHandled);
    else
        bHandled = 0;
}

void RowsRoutine::ScrollView(int nStep)
{
    m_nSelect = MoveSelection(m_nSelect, nStep, RowCount());
    Redraw();
}

void RowsRoutine::On_DrawScreen(dotBitmap& screen)
{
    DrawListWindow(RowCount(), m_nSelect, [&](int nRow, const CRect& row, bool bSelected) {
        DrawItem(screen, row, nRow, bSelected);
    });
}

void ListRoutine::AfterRoutinePopup()
{
    Refresh();
    if (RowCount() == 0)
        m_nCheckTimer.Start(EMPTY_SHOW_TIME);
}

void ListRoutine::OnEmptyCheck()
{
    m_nCheckTimer.Stop();
    Refresh();
    if (RowCount() == 0)
        FreeRoutine(true);
    else
        Redraw();
}

void ListRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    m_Repeat.OnPress(key);
    if (key == KEY_VOIP || key == m_cOtherListKey)
        HandKeyDown(key);
    else
        RowsRoutine::On_FuncKeyPress(key, bHandled);
}

void ListRoutine::ScrollView(int nStep)
{
    Refresh();
    RowsRoutine::ScrollView(nStep);
}

void ListRoutine::On_DrawScreen(dotBitmap& screen)
{
    if (RowCount() == 0)
        DrawTextLine(screen, Font(), SCREEN_RECT, m_szEmptyText, ALIGN_CENTER);
    else
        RowsRoutine::On_DrawScreen(screen);
}

void DetailRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    if (key == KEY_VOIP) {
        m_Phone.HomeRoutine()->FreeChildrenRoutine(false);
        m_Phone.SendKey(key);
    } else {
        RowsRoutine::On_FuncKeyPress(key, bHandled);
    }
}

}  // namespace velbrin
