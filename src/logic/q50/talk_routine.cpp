#include "logic/q50/talk_routine.h"

#include "logic/q50/volume_routine.h"

namespace velbrin {
namespace {

constexpr double PAUSE_BEFORE_RING = 60;  // milliseconds, for the caller's name to reach the glass

}  // namespace

void _HP_TalkRoutine::On_FocusEvent(bool bFocused)
{
    if (bFocused)
        On_CallStaChange(m_pCall->nStatus);
}

void _HP_TalkRoutine::On_CallStaChange(CALL_STA nStatus)
{
    if (!IsLive(nStatus)) {
        FreeRoutine(true);
        return;
    }
    m_Conversation.StopClock();
    if (nStatus == CALL_STA_INPROGRESS) {
        m_Ringer.PlayRing(false);
        m_Conversation.time.Start();
        m_Conversation.StartClock();
    } else if (nStatus == CALL_STA_RINGING && !Voip().IsDoNotDisturb()) {
        Redraw();
        etlSleep(PAUSE_BEFORE_RING);
        m_Ringer.PlayRing(true);
    }
    Redraw();
}

void _HP_TalkRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    case KEY_IN:
    case KEY_CONTACTS: m_Phone.RepointRootRoutine(RoutinePhone::Direction::Previous, true); break;
    case KEY_OUT:
    case KEY_CALLS: m_Phone.RepointRootRoutine(RoutinePhone::Direction::Next, true); break;
    case KEY_UP:
    case KEY_DOWN: m_Phone.PopupAsChildRoutine(std::make_unique<_HP_VolumeRoutine>(m_Phone)); break;
    case KEY_VOIP:
    case KEY_MUTE: Voip().SetMute(!m_Conversation.bMute); break;
    case KEY_SEND: Voip().ToggleTalk(*m_pCall, OtherCall::Hold); break;
    case KEY_END: Voip().Finish(*m_pCall); break;
    default: bHandled = 0;
    }
}

void _HP_TalkRoutine::OnRedrawScreen()
{
    switch (m_pCall->nStatus) {
    case CALL_STA_ROUTING: Draw(LCD_TYPE_ANIM_RIGHT); break;
    case CALL_STA_REMOTE_RINGING: Draw(LCD_TYPE_ANIM_LEFT); break;
    case CALL_STA_RINGING: DrawCaller(*m_pCall); break;
    default:
        if (!DrawConversation(*m_pCall, m_Conversation))
            TraceUnexpectedStatus(*m_pCall);
    }
}

}  // namespace velbrin
