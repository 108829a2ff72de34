#include "logic/steps/dial_text.h"

namespace velbrin {

DialText DialText::ForRedial(const VoipControl& voip)
{
    DialText text;
    if (const _CallInfo* pCall = voip.NewestPastCall()) {
        text.m_strTarget = pCall->strPartnerHandle;
        text.m_strText = voip.NameOf(pCall->strPartnerHandle);
    }
    return text;
}

void DialText::Type(char digit)
{
    m_strTarget.Empty();
    m_strText += digit;
    if (etlEquals(m_strText, "*") || etlEquals(m_strText, "00"))
        m_strText = "+";
}

void DialText::Erase(VoipControl& voip)
{
    m_strTarget.Empty();
    if (IsEmpty())
        voip.PressSkypeButton();
    else
        m_strText.ReverseDeleteWords(1);
}

const char* DialText::Resolve(const VoipControl& voip)
{
    if (m_strTarget.IsEmpty())
        m_strTarget = voip.HandleFor(m_strText);
    m_strText = m_strTarget;
    return m_strText;
}

}  // namespace velbrin
