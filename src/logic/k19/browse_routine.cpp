/*
 * Edits one text, m_strDial, from digits, function keys and the client's lists, and closes after
 * ten seconds without a press. Keys that the screen below should act on are passed down by closing
 * first and sending them again.
 */
#include "logic/k19/browse_routine.h"

namespace velbrin {
namespace {

constexpr unsigned INACTIVITY_TIME = 10'000;  // milliseconds

}  // namespace

void _DP_SkypeBrowseRoutine::AfterRoutinePopup()
{
    m_uCloseTimer.Start(INACTIVITY_TIME);
    Voip().MarkMissedCallsSeen();
}

void _DP_SkypeBrowseRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    m_uCloseTimer.Start(INACTIVITY_TIME);
    TypeOverSuggestion(m_strDial, m_bEdited, digit);
}

void _DP_SkypeBrowseRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    m_Repeat.OnPress(key);
    m_uCloseTimer.Start(INACTIVITY_TIME);
    switch (key) {
    case KEY_IN:
    case KEY_OUT:
    case KEY_VOL_UP:
    case KEY_VOL_DOWN:
    case KEY_RING: LeaveToIdleScreen(key); break;
    case KEY_UP:
    case KEY_DOWN: StepClientList(m_strDial, key); break;
    case KEY_VOIP: Erase(); break;
    case KEY_MUTE: ReversalSpeaker(m_Phone); break;
    case KEY_SEND: PlaceCall(m_strDial); break;
    case KEY_RELEASE: FreeRoutine(true); break;
    case KEY_REDIAL:
        // With no text the idle screen gets the key and calls the newest partner; otherwise
        // KEY_SEND comes back to this handler and places the call.
        if (m_strDial.IsEmpty())
            LeaveToIdleScreen(key);
        else
            m_Phone.SendKey(KEY_SEND);
        break;
    case KEY_CONTACTS:
    case KEY_CALLS:
        m_strDial.Clear();
        Voip().PressSkypeButton();
        Redraw();
        break;
    default: bHandled = 0;
    }
}

void _DP_SkypeBrowseRoutine::Erase()
{
    // A suggestion goes as a whole, while typed text is left to the erase step below.
    if (!m_bEdited)
        m_strDial.Clear();
    m_strDial.Erase(Voip());
    if (m_strDial.IsEmpty())
        Voip().Focus();
    Redraw();
}

void _DP_SkypeBrowseRoutine::LeaveToIdleScreen(unsigned char key)
{
    // Has to come before SendKey, which presses the key for whichever routine has the focus.
    FreeRoutine(false);
    m_Phone.SendKey(key);
}

}  // namespace velbrin
