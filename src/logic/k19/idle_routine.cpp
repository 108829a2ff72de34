/*
 * Shows the idle display and answers a key or the lifted handset by opening the screen that takes
 * over, often after bringing up the client. Regaining the focus resets the hook, hands-free and
 * speaker state that the closed screen may have left behind.
 */
#include "logic/k19/idle_routine.h"

#include "logic/k19/browse_routine.h"
#include "logic/k19/dial_routine.h"
#include "logic/k19/ring_select_routine.h"
#include "logic/k19/volume_routine.h"

namespace velbrin {
namespace {

// Milliseconds.
constexpr unsigned BACKLIGHT_LONG = 15'000;
constexpr unsigned BACKLIGHT_ON_RETURN = 5000;

}  // namespace

void _DP_IdleRoutine::AfterRoutinePopup()
{
    // Done here because SetHomeRoutine sends no focus event for the first display.
    Control(CMD_DEV_BACKLIGHT_TIMED, true, BACKLIGHT_LONG);
    Redraw();
    m_uClockTimer.Start(CLOCK_TICK);
}

void _DP_IdleRoutine::On_FocusEvent(bool bFocused)
{
    if (!bFocused) {
        // The light stays on without a time limit while another routine has the focus.
        Control(CMD_DEV_BACKLIGHT, true);
        return;
    }
    Voip().HookOn();
    Voip().LeaveDialModeSoon();
    // OnHandFreeKey flips this flag. Left at true, the next press with the handset down would
    // count as hanging up instead of opening the dial screen.
    m_K19.m_bHandFree = false;
    Control(CMD_DEV_SET_SPEAKER, Settings().bPhoneAsSpeaker);
    Control(CMD_DEV_BACKLIGHT_TIMED, true, BACKLIGHT_ON_RETURN);
    Redraw();
}

void _DP_IdleRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    if (digit == '#')
        return;
    Voip().PopUpForDialling();
    Open<_DP_SkypeBrowseRoutine>();
    // Sent after the push, so the new screen has the focus and types the digit.
    m_Phone.SendMessage(WM_DEVICE_DIGIT_KEY, digit, KEY_PRESSED);
}

void _DP_IdleRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    // Taken without any effect, also when the browse screen closes itself and sends them on.
    case KEY_IN:
    case KEY_OUT: break;
    case KEY_UP:
    case KEY_DOWN:
    case KEY_VOIP:
    case KEY_CONTACTS:
    case KEY_CALLS: BrowseClient(key); break;
    case KEY_SEND:
        Voip().PopUpCallHistory();
        // The redial text starts as a suggestion, so the first digit typed replaces it.
        Open<_DP_SkypeBrowseRoutine>(DialText::ForRedial(Voip()));
        break;
    case KEY_MUTE:
    case KEY_RELEASE: ReversalSpeaker(m_Phone); break;
    case KEY_REDIAL: CallNewestPartner(); break;
    case KEY_VOL_UP:
    case KEY_VOL_DOWN: Open<_DP_VolumeRoutine>(); break;
    case KEY_RING: Open<_DP_RingSelectRoutine>(); break;
    default: Control(CMD_DEV_BACKLIGHT_TIMED, true, BACKLIGHT_LONG); bHandled = 0;
    }
}

void _DP_IdleRoutine::On_Offhook(int& /*bHandled*/)
{
    Voip().PopUpForDialling();
    Open<_DP_DialRoutine>();
}

void _DP_IdleRoutine::BrowseClient(unsigned char key)
{
    if (key == KEY_CONTACTS)
        Voip().Send("OPEN CONTACTS");
    else if (key == KEY_CALLS)
        Voip().Send("OPEN CALLHISTORY");
    else
        Voip().Focus();
    Voip().BeginDialMode();
    Open<_DP_SkypeBrowseRoutine>();
}

}  // namespace velbrin
