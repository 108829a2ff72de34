#include "logic/steps/dial_text.h"

namespace velbrin {
namespace {

// A name is UTF-8, and with half a character it could be neither drawn nor called.
void DropLastCharacter(_chTString<char>& strText)
{
    for (bool bContinuation = true; bContinuation && !strText.IsEmpty();) {
        bContinuation = (strText.end()[-1] & 0xC0) == 0x80;
        strText.ReverseDeleteWords(1);
    }
}

}  // namespace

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
        DropLastCharacter(m_strText);
}

const char* DialText::Resolve(const VoipControl& voip)
{
    if (m_strTarget.IsEmpty())
        m_strTarget = voip.HandleFor(m_strText);
    m_strText = m_strTarget;
    return m_strText;
}

}  // namespace velbrin
