#include "logic/l93/pstn_routines.h"

#include "foundation/trace.h"
#include "logic/l93/skype_dial_routine.h"

namespace velbrin {
namespace {

constexpr unsigned RING_TIMEOUT = 6000;  // milliseconds from the start of the last burst

}  // namespace

void _Box_PSTNBaseRoutine::On_FocusEvent(bool bFocused)
{
    if (bFocused)
        m_Box.ResetToPSTN(true);
}

void _Box_PSTNDialRoutine::On_FocusEvent(bool bFocused)
{
    if (bFocused)
        m_Box.TurnToPSTN(true);
}

void _Box_PSTNDialRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    m_strDial += digit;
    etlTrace("dialtest %s\n ", m_strDial.c_str());
    if (!IsTurnCommand(m_strDial))
        return;
    FreeRoutine(false);
    m_Box.PopupAsChildRoutine(std::make_unique<_Box_SkypeDialRoutine>(m_Box));
}

void _Box_PSTNRingRoutine::AfterRoutinePopup()
{
    m_uRingTimer.Start(RING_TIMEOUT);
    _Box_PSTNBaseRoutine::AfterRoutinePopup();
}

void _Box_PSTNRingRoutine::On_PSTNRing(bool bRinging, int& /*bHandled*/)
{
    if (bRinging)
        m_uRingTimer.Start(RING_TIMEOUT);
}

void _Box_PSTNRingRoutine::On_Offhook(int& /*bHandled*/)
{
    FreeRoutine(false);
    m_Box.PopupAsRootRoutine(std::make_unique<_Box_PSTNTalkRoutine>(m_Box));
}

}  // namespace velbrin
