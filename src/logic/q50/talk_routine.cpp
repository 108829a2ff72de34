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
    m_uTalkTimer.Stop();
    if (nStatus == CALL_STA_INPROGRESS) {
        m_Ringer.PlayRing(false);
        m_TalkTime.Start();
        m_uTalkTimer.Start(TALK_CLOCK_TICK);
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
    case KEY_MUTE: Voip().SetMute(!m_bMute); break;
    case KEY_SEND: Voip().ToggleTalk(*m_pCall, OtherCall::Hold); break;
    case KEY_END: Voip().Finish(*m_pCall); break;
    default: bHandled = 0;
    }
}

void _HP_TalkRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    if (!SendDTMF(Voip(), *m_pCall, digit, m_strDTMF))
        return;
    m_bShowDTMF = true;
    m_uTalkTimer.Start(DTMF_SHOW_TIME);
    Redraw();
}

void _HP_TalkRoutine::On_SkypeTextNotify(const char* szText)
{
    if (ReadMuteText(szText, m_bMute))
        Redraw();
}

void _HP_TalkRoutine::OnTalkTick()
{
    if (std::exchange(m_bShowDTMF, false))
        m_uTalkTimer.Start(TALK_CLOCK_TICK);
    Redraw();
}

void _HP_TalkRoutine::OnRedrawScreen()
{
    switch (m_pCall->nStatus) {
    case CALL_STA_ROUTING: Draw(LCD_TYPE_ANIM_RIGHT); break;
    case CALL_STA_REMOTE_RINGING: Draw(LCD_TYPE_ANIM_LEFT); break;
    case CALL_STA_RINGING: DrawCaller(*m_pCall); break;
    default:
        if (m_pCall->nStatus == CALL_STA_INPROGRESS && m_bShowDTMF)
            Draw(LCD_TYPE_TEXT_RIGHT, m_strDTMF);
        else if (!DrawConversation(*m_pCall, m_bMute, m_TalkTime.Text()))
            TraceUnexpectedStatus(*m_pCall);
    }
}

}  // namespace velbrin
