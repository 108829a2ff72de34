#include "logic/l93/idle_routine.h"

#include "logic/l93/pstn_routines.h"
#include "logic/l93/skype_dial_routine.h"

namespace velbrin {
namespace {

constexpr unsigned SETTLE_TIME = 200;  // milliseconds

}  // namespace

void _Box_IdleRoutine::AfterRoutinePopup()
{
    m_uSettleTimer.Start(SETTLE_TIME);
}

void _Box_IdleRoutine::OnSettled()
{
    m_uSettleTimer.Stop();
    if (IsCurrent())
        m_Box.RepointRootRoutine(L93_Phone::Direction::Next, true);  // a ringing call may have waited
    if (IsCurrent())
        m_Box.ResetToPSTN(Settings().bBoxDefaultPSTN);
}

void _Box_IdleRoutine::On_FocusEvent(bool bFocused)
{
    if (!bFocused)
        return;
    if (!IsSettling())
        m_Box.ResetToPSTN(Settings().bBoxDefaultPSTN);
    if (Voip().IsInDialMode())
        Voip().Window().MinimizeNow();
}

void _Box_IdleRoutine::On_Offhook(int& /*bHandled*/)
{
    if (IsSettling()) {
        m_uSettleTimer.Stop();
        m_Box.PopupAsRootRoutine(std::make_unique<_Box_UnknowRoutine>(m_Box));
    } else if (Settings().bBoxDefaultPSTN) {
        m_Box.PopupAsRootRoutine(std::make_unique<_Box_PSTNDialRoutine>(m_Box));
    } else {
        m_Box.PopupAsChildRoutine(std::make_unique<_Box_SkypeDialRoutine>(m_Box));
    }
}

// A lost VoIP link can leave the handset lifted in this state. Connecting it to a ringing line answers the
// call, and dialling on the line makes one.
void _Box_IdleRoutine::On_PSTNRing(bool bRinging, int& /*bHandled*/)
{
    if (bRinging && m_Box.m_bOffhook)
        m_Box.PopupAsRootRoutine(std::make_unique<_Box_PSTNTalkRoutine>(m_Box));
    else if (bRinging)
        m_Box.PopupAsRootRoutine(std::make_unique<_Box_PSTNRingRoutine>(m_Box));
}

void _Box_IdleRoutine::On_DigitKeyPress(char /*digit*/, int& bHandled)
{
    if (m_Box.m_bOffhook && m_Box.m_bOnPSTN)
        m_Box.PopupAsRootRoutine(std::make_unique<_Box_PSTNTalkRoutine>(m_Box));
    else
        bHandled = 0;
}

}  // namespace velbrin
