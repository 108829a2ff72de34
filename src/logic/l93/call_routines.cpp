#include "logic/l93/call_routines.h"

#include "logic/l93/message_routine.h"

namespace velbrin {
namespace {

// Milliseconds.
constexpr unsigned BELL_ON_TIME = 1000;
constexpr unsigned BELL_OFF_TIME = 4000;

}  // namespace

void _Box_TalkBaseRoutine::On_FocusEvent(bool bFocused)
{
    if (bFocused)
        m_Box.TurnToPSTN(false);
}

void _Box_TalkBaseRoutine::On_Hangup(int& /*bHandled*/)
{
    if (IsLive(m_pCall->nStatus)) {
        Voip().Finish(*m_pCall);
        return;
    }
    Control(CMD_DEV_DIAL_TONE, DIAL_TONE_OFF);
    FreeRoutine(true);
}

void _Box_TalkBaseRoutine::On_CallStaChange(CALL_STA nStatus)
{
    if (!IsLive(nStatus))
        OnCallOver();
    else if (nStatus == CALL_STA_INPROGRESS)
        OnInProgress();
}

void _Box_TalkBaseRoutine::OnInProgress()
{
    FreeRoutine(false);
    m_Box.ShowCall(*m_pCall);
}

void _Box_TalkBaseRoutine::OnCallOver()
{
    const bool bMessage = IsCurrent() && m_Box.IsListeningToNothing();
    FreeRoutine(!bMessage);
    if (bMessage)
        m_Box.PopupAsChildRoutine(std::make_unique<_Box_MessageRoutine>(m_Box));
}

// Without the focus the bell, if it rings, is another call's.
void _Box_RingingRoutine::BeforeRoutineFree()
{
    if (IsCurrent())
        Ring(false);
}

void _Box_RingingRoutine::On_FocusEvent(bool bFocused)
{
    _Box_TalkBaseRoutine::On_FocusEvent(bFocused);
    Ring(bFocused);
}

void _Box_RingingRoutine::Ring(bool bOn)
{
    if (bOn && !Voip().IsDoNotDisturb() && !m_Box.m_bOffhook)
        Control(CMD_DEV_BOX_RING_CADENCE, BELL_ON_TIME, BELL_OFF_TIME);
    else
        Control(CMD_DEV_BOX_RING_CADENCE, 0, 0);
}

}  // namespace velbrin
