#include "logic/l93/skype_dial_routine.h"

#include "logic/l93/pstn_routines.h"

namespace velbrin {
namespace {

constexpr char DIAL_KEY = '#';

// Only for the client's dial field: the call goes to the text as it was typed.
_chTString<char> WithPlusPrefix(const char* szDialled)
{
    if (etlBeginsWith(szDialled, "00"))
        return _chTempString<char>("+%s", szDialled + 2);
    if (etlBeginsWith(szDialled, "*"))
        return _chTempString<char>("+%s", szDialled + 1);
    return szDialled;
}

}  // namespace

void _Box_SkypeDialRoutine::On_FocusEvent(bool bFocused)
{
    if (!bFocused)
        return;
    m_Box.TurnToPSTN(false);
    Control(CMD_DEV_DIAL_TONE, DIAL_TONE_ON);
}

void _Box_SkypeDialRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    Control(CMD_DEV_DIAL_TONE, DIAL_TONE_OFF);
    m_strDial += digit;
    if (IsTurnCommand(m_strDial)) {
        LeaveDialMode();
        FreeRoutine(false);
        m_Box.PopupAsRootRoutine(std::make_unique<_Box_PSTNDialRoutine>(m_Box));
    } else if (digit == DIAL_KEY) {
        m_strDial.ReverseDeleteWords(1);
        Dial();
    } else {
        Voip().Window().SetSkypeDialText(WithPlusPrefix(m_strDial));
    }
}

void _Box_SkypeDialRoutine::On_Hangup(int& /*bHandled*/)
{
    if (Voip().IsInDialMode())
        Voip().HookOn();
    LeaveDialMode();
    FreeRoutine(true);
}

void _Box_SkypeDialRoutine::Dial()
{
    if (m_strDial.IsEmpty()) {
        Voip().PressCallButton();
        return;
    }
    m_strDial = _chTString<char>(Voip().HandleFor(m_strDial));
    Voip().Call(m_strDial);
}

void _Box_SkypeDialRoutine::LeaveDialMode()
{
    if (!Voip().IsInDialMode())
        return;
    Voip().Window().SetSkypeDialText("");
    Voip().Window().MinimizeNow();
}

}  // namespace velbrin
