#include "logic/dot/talk_routine.h"

namespace velbrin {

void _Dot_TalkRoutine::On_FocusEvent(bool bFocused)
{
    if (bFocused)
        On_CallStaChange(m_pCall->nStatus);
}

void _Dot_TalkRoutine::On_CallStaChange(CALL_STA nStatus)
{
    if (!IsLive(nStatus)) {
        FreeRoutine(true);
        return;
    }
    if (nStatus == CALL_STA_INPROGRESS) {
        m_Ringer.PlayRing(false);
        RouteAudio();
        m_TalkTime.Start();
    } else if (nStatus == CALL_STA_RINGING) {
        RouteAudio();
        if (!Voip().IsDoNotDisturb())
            m_Ringer.PlayRing(true);
    }
    StepAnimation();
    m_nTalkTimer.Start(ANIMATION_TICK);
    Redraw();
}

void _Dot_TalkRoutine::StepAnimation()
{
    if (m_pCall->nStatus == CALL_STA_ROUTING || m_pCall->nStatus == CALL_STA_REMOTE_RINGING)
        m_nFrame = (m_nFrame + 1) % CONNECTING_FRAMES;
    else if (m_pCall->nStatus == CALL_STA_RINGING)
        m_nFrame = (m_nFrame + 1) % RINGING_FRAMES;
}

void _Dot_TalkRoutine::OnTalkTick()
{
    StepAnimation();
    if (m_pCall->nStatus == CALL_STA_INPROGRESS && std::exchange(m_bShowDTMF, false))
        m_nTalkTimer.Start(TALK_CLOCK_TICK);
    Redraw();
}

void _Dot_TalkRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    case KEY_UP:
    case KEY_DOWN: Phone().OpenVolumeScreen(); break;
    case KEY_VOIP: Voip().SetMute(!m_bMute); break;
    case KEY_SEND: Voip().ToggleTalk(*m_pCall, OtherCall::Leave); break;
    case KEY_END: Voip().Finish(*m_pCall); break;
    case KEY_SWITCH:
    case KEY_CONTACTS: m_Phone.RepointRootRoutine(RoutinePhone::Direction::Next, true); break;
    case KEY_CALLS: break;
    default: bHandled = 0;
    }
}

void _Dot_TalkRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    if (!SendDTMF(Voip(), *m_pCall, digit, m_strDTMF))
        return;
    ShowDTMF();
    Redraw();
}

void _Dot_TalkRoutine::ShowDTMF()
{
    m_nTalkTimer.Start(DTMF_SHOW_TIME);
    m_bShowDTMF = true;
}

void _Dot_TalkRoutine::On_SkypeTextNotify(const char* szText)
{
    if (ReadMuteText(szText, m_bMute))
        Redraw();
}

void _Dot_TalkRoutine::On_DrawScreen(dotBitmap& screen)
{
    DrawIconRow(screen, Font(), RowRect(0), m_pCall->IsOutgoing() ? PICTURE_CALL_OUT : PICTURE_CALL_IN,
                Voip().NameOf(m_pCall->strPartnerHandle), false);
    switch (m_pCall->nStatus) {
    case CALL_STA_ROUTING:
    case CALL_STA_REMOTE_RINGING: DrawConnecting(screen); break;
    case CALL_STA_INPROGRESS: DrawInProgress(screen); break;
    case CALL_STA_REMOTEHOLD: DrawPicture(screen, PICTURE_REMOTE_HOLD, BODY_RECT); break;
    case CALL_STA_LOCALHOLD: DrawPicture(screen, PICTURE_LOCAL_HOLD, BODY_RECT); break;
    case CALL_STA_RINGING: DrawSubImage(screen, PICTURE_RINGING, BODY_RECT, RINGING_FRAMES, m_nFrame); break;
    default: TraceUnexpectedStatus(*m_pCall);
    }
}

void _Dot_TalkRoutine::DrawConnecting(dotBitmap& screen)
{
    DrawSubImage(screen, PICTURE_CONNECTING, BODY_RECT, CONNECTING_FRAMES, m_nFrame);
}

void _Dot_TalkRoutine::DrawInProgress(dotBitmap& screen)
{
    if (IsShowingDTMF())
        DrawDialDigit(screen, BODY_RECT, m_strDTMF);
    else if (m_bMute)
        DrawPicture(screen, PICTURE_MUTE, BODY_RECT);
    else
        DrawTalking(screen);
}

void _Dot_TalkRoutine::DrawTalking(dotBitmap& screen)
{
    DrawTextLine(screen, Font(), BODY_RECT, m_TalkTime.Text(), ALIGN_RIGHT | ALIGN_VCENTER);
}

}  // namespace velbrin
