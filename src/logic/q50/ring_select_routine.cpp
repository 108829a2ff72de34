#include "logic/q50/ring_select_routine.h"

namespace velbrin {
namespace {

// Milliseconds that keep the screen's packets and the ringer's apart.
constexpr double PAUSE_BEFORE_FIRST_PREVIEW = 100;
constexpr double PAUSE_BEFORE_KEY = 50;
constexpr double PAUSE_AFTER_DRAWING = 10;

}  // namespace

void _HP_RingSelectRoutine::AfterRoutinePopup()
{
    Redraw();
    etlSleep(PAUSE_BEFORE_FIRST_PREVIEW);
    Preview();
    m_uCloseTimer.Start(SCREEN_SHOW_TIME);
}

void _HP_RingSelectRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    etlSleep(PAUSE_BEFORE_KEY);
    switch (key) {
    case KEY_OUT:
    case KEY_UP:
    case KEY_RING:
        ChooseNextRing(m_Phone.Host());
        ShowChoice();
        break;
    case KEY_IN:
    case KEY_DOWN:
        ChoosePreviousRing(m_Phone.Host());
        ShowChoice();
        break;
    case KEY_SEND:
    case KEY_END: FreeRoutine(true); break;
    default: bHandled = 0;
    }
    m_uCloseTimer.Start(SCREEN_SHOW_TIME);
}

void _HP_RingSelectRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    etlSleep(PAUSE_BEFORE_KEY);
    ChooseRingByDigit(m_Phone.Host(), digit);
    ShowChoice();
    m_uCloseTimer.Start(SCREEN_SHOW_TIME);
}

void _HP_RingSelectRoutine::OnRedrawScreen()
{
    Draw(LCD_TYPE_TEXT_RIGHT, _chTempString<char>("RING    %2d", Settings().iRingIndex));
    etlSleep(PAUSE_AFTER_DRAWING);
}

void _HP_RingSelectRoutine::ShowChoice()
{
    Redraw();
    Preview();
}

void _HP_RingSelectRoutine::Preview()
{
    Control(Voip().HasSeveralCalls() ? CMD_DEV_SELECT_MELODY : CMD_DEV_SELECT_RING, Settings().iRingIndex,
            true);
}

}  // namespace velbrin
