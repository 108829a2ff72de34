#include "logic/k19/ring_select_routine.h"

namespace velbrin {

void _DP_RingSelectRoutine::AfterRoutinePopup()
{
    Control(CMD_DEV_SET_SPEAKER, true);
    ShowChoice();
}

void _DP_RingSelectRoutine::On_FuncKeyPress(unsigned char key, int& /*bHandled*/)
{
    switch (key) {
    case KEY_UP:
    case KEY_RING: ChooseNextRing(m_Phone.Host()); break;
    case KEY_DOWN: ChoosePreviousRing(m_Phone.Host()); break;
    default: FreeRoutine(true); return;
    }
    ShowChoice();
}

void _DP_RingSelectRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    ChooseRingByDigit(m_Phone.Host(), digit);
    ShowChoice();
}

void _DP_RingSelectRoutine::OnRedrawScreen()
{
    Draw(LCD_TYPE_TEXT_RIGHT, _chTempString<char>("RING      %2d", Settings().iRingIndex));
}

void _DP_RingSelectRoutine::ShowChoice()
{
    Redraw();
    Control(CMD_DEV_SELECT_MELODY, Settings().iRingIndex, true);
    m_uCloseTimer.Start(SCREEN_SHOW_TIME);
}

}  // namespace velbrin
