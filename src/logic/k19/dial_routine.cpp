/*
 * Collects a number and keeps the dial tone in step with it. The tone starts when the screen is
 * pushed, stops at a digit or function key, and comes back when KEY_RELEASE clears the text or the
 * last digit is erased.
 */
#include "logic/k19/dial_routine.h"

namespace velbrin {
namespace {

constexpr double PAUSE_BEFORE_TONE = 500;  // milliseconds, for the handset to reach the ear

}  // namespace

void _DP_DialRoutine::AfterRoutinePopup()
{
    MatchSpeakerToHook();
    // Hands-free skips the pause. With the handset lifted, the screen is drawn first so that it
    // does not wait for the half second.
    if (m_K19.m_bOffhook) {
        Redraw();
        etlSleep(PAUSE_BEFORE_TONE);
    }
    SetDialTone(true);
}

void _DP_DialRoutine::On_DigitKeyPress(char digit, int& bHandled)
{
    SetDialTone(false);
    if (digit == '#') {
        // The '#' key acts as KEY_SEND and never becomes part of the number.
        On_FuncKeyPress(KEY_SEND, bHandled);
        return;
    }
    m_strDial.Type(digit);
    Redraw();
}

void _DP_DialRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    m_Repeat.OnPress(key);
    SetDialTone(false);
    switch (key) {
    case KEY_IN:
    case KEY_OUT:
    case KEY_CONTACTS:
    case KEY_CALLS:
        m_strDial.Clear();
        Redraw();
        break;
    case KEY_UP:
    case KEY_DOWN: StepClientList(m_strDial, key); break;
    case KEY_VOIP: Erase(); break;
    case KEY_SEND: PlaceCall(m_strDial); break;
    case KEY_RELEASE:
        m_strDial.Clear();
        SetDialTone(true);
        Redraw();
        break;
    case KEY_REDIAL:
        if (m_strDial.IsEmpty())
            CallNewestPartner();
        else
            m_Phone.SendKey(KEY_SEND);
        break;
    default: bHandled = 0;
    }
}

// Erasing the last digit brings the tone back.
void _DP_DialRoutine::Erase()
{
    // Noted before erasing, so only a step from some text to none restarts the tone; a press on
    // empty text leaves it off.
    const bool bWasEmpty = m_strDial.IsEmpty();
    if (bWasEmpty)
        SetDialTone(false);
    m_strDial.Erase(Voip());
    if (!bWasEmpty && m_strDial.IsEmpty())
        SetDialTone(true);
    Redraw();
}

}  // namespace velbrin
