#include "logic/segment/conversation.h"

namespace velbrin {

void Conversation::OnDigit(const _CallInfo& call, char digit)
{
    if (!SendDTMF(m_Voip, call, digit, strDTMF))
        return;
    bShowDTMF = true;
    m_uTalkTimer.Start(DTMF_SHOW_TIME);
    m_Screen.Redraw();
}

void Conversation::OnText(const char* szText)
{
    if (ReadMuteText(szText, bMute))
        m_Screen.Redraw();
}

void Conversation::OnTick()
{
    if (std::exchange(bShowDTMF, false))
        StartClock();
    m_Screen.Redraw();
}

}  // namespace velbrin
