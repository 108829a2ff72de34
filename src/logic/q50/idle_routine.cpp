#include "logic/q50/idle_routine.h"

#include "logic/q50/dial_routine.h"
#include "logic/q50/ring_select_routine.h"

namespace velbrin {

void _HP_IdleRoutine::AfterRoutinePopup()
{
    m_uClockTimer.Start(CLOCK_TICK);
    Redraw();
}

void _HP_IdleRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    if (digit == '#') {
        m_Phone.PostKey(KEY_RING);
        return;
    }
    Voip().PopUpForDialling();
    OpenDialScreen();
    m_Phone.SendMessage(WM_DEVICE_DIGIT_KEY, digit, KEY_PRESSED);
}

void _HP_IdleRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    case KEY_UP:
    case KEY_DOWN:
    case KEY_VOIP:
    case KEY_CONTACTS:
    case KEY_CALLS: BrowseClient(key); break;
    case KEY_SEND:
        Voip().PopUpCallHistory();
        OpenDialScreen(DialText::ForRedial(Voip()));
        break;
    case KEY_END: Voip().Dismiss(); break;
    case KEY_RING: m_Phone.PopupAsChildRoutine(std::make_unique<_HP_RingSelectRoutine>(m_Phone)); break;
    case KEY_IN:
    case KEY_OUT: break;
    default: bHandled = 0;
    }
}

// The key brings the client's window forward; when it already is, the dial screen gets the key to drive it.
void _HP_IdleRoutine::BrowseClient(unsigned char key)
{
    if (Voip().IsInDialMode()) {
        m_Phone.PostKey(key);
    } else {
        Voip().Focus();
        if (key == KEY_CONTACTS || key == KEY_CALLS)
            Voip().Send(key == KEY_CONTACTS ? "OPEN CONTACTS" : "OPEN CALLHISTORY");
        Voip().BeginDialMode();
    }
    OpenDialScreen();
}

void _HP_IdleRoutine::OpenDialScreen(const DialText& text)
{
    m_Phone.PopupAsChildRoutine(std::make_unique<_HP_DialRoutine>(m_Phone, text));
}

}  // namespace velbrin
