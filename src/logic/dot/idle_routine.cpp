#include "logic/dot/idle_routine.h"

namespace velbrin {
namespace {

constexpr unsigned BACKLIGHT_TIME = 20'000;  // milliseconds

}  // namespace

void _Dot_IdleRoutine::AfterRoutinePopup()
{
    EnterStandby();
    m_nClockTimer.Start(CLOCK_TICK);
    Redraw();
}

void _Dot_IdleRoutine::On_FocusEvent(bool bFocused)
{
    if (bFocused) {
        Voip().LeaveDialModeSoon();
        Redraw();
        EnterStandby();
        m_nClockTimer.Start(CLOCK_TICK);
    } else {
        m_nClockTimer.Stop();
        Control(CMD_DEV_BACKLIGHT, true);
    }
}

void _Dot_IdleRoutine::EnterStandby()
{
    Control(CMD_DEV_BACKLIGHT_TIMED, true, BACKLIGHT_TIME);
}

void _Dot_IdleRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    case KEY_UP:
    case KEY_DOWN:
    case KEY_CALLS: Phone().OpenCallList(); break;
    case KEY_VOIP:
    case KEY_SWITCH:
        Voip().Focus();
        Voip().BeginDialMode();
        Phone().OpenDialScreen({}, true);
        break;
    case KEY_SEND:
        Voip().PopUpCallHistory();
        Phone().OpenDialScreen(DialText::ForRedial(Voip()), false);
        break;
    case KEY_END: Voip().Dismiss(); break;
    case KEY_CONTACTS: Phone().OpenContactList(); break;
    case KEY_RING: Phone().OpenRingSelection(); break;
    default: bHandled = 0;
    }
}

void _Dot_IdleRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    if (digit == '#') {
        m_Phone.SendKey(KEY_RING);
        return;
    }
    Voip().PopUpForDialling();
    DialText text;
    text.Type(digit);
    Phone().OpenDialScreen(text, true);
}

void _Dot_IdleRoutine::On_DrawScreen(dotBitmap& screen)
{
    if (!IsOnline(Voip().State().m_nUserStatus)) {
        DrawPicture(screen, PICTURE_NOT_CONNECTED, SCREEN_RECT);
        Voip().Send("GET USERSTATUS");
    } else if (!Voip().State().m_listMissedCalls.empty()) {
        DrawPicture(screen, PICTURE_HAS_MISSED_CALL, SCREEN_RECT);
    } else {
        DrawStandby(screen);
    }
}

}  // namespace velbrin
