#include "logic/steps/call_steps.h"

#include "foundation/clock.h"
#include "foundation/trace.h"

namespace velbrin {

void TalkTime::Start()
{
    if (!m_dTalkStart)
        m_dTalkStart = etlNow();
}

_chTString<char> TalkTime::Text() const
{
    const int nSeconds = m_dTalkStart ? static_cast<int>((etlNow() - *m_dTalkStart) / 1000) : 0;
    return _chTempString<char>("%.2d-%.2d", nSeconds / 60, nSeconds % 60);
}

bool ReadMuteText(const char* szText, bool& bMute)
{
    const bool bOn = etlEquals(szText, "MUTE ON");
    if (!bOn && !etlEquals(szText, "MUTE OFF"))
        return false;
    bMute = bOn;
    return true;
}

bool SendDTMF(VoipControl& voip, const _CallInfo& call, char digit, _chTString<char>& strSent)
{
    if (call.nStatus != CALL_STA_INPROGRESS)
        return false;
    voip.SendDTMF(call, digit);
    strSent += digit;
    return true;
}

void TraceUnexpectedStatus(const _CallInfo& call)
{
    etlTrace("Unexpected CALL(%d) STATUS [%d]", call.nCallID, call.nStatus);
}

void CallRinger::PlayRing(bool bOn)
{
    if (std::exchange(m_bRinging, bOn) == bOn)
        return;
    if (!bOn) {
        m_Phone.Control(CMD_DEV_RING, 0);
        m_Phone.Control(CMD_DEV_RING_MELODY, 0);
    } else if (m_Phone.Voip().MayRing()) {
        m_Phone.Control(CMD_DEV_SELECT_RING, m_Phone.Host().Settings().iRingIndex);
        m_Phone.Control(CMD_DEV_RING, RING_PERIOD);
    }
}

}  // namespace velbrin
