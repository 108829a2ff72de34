/*
 * Turns the hook and the hands-free key into On_Offhook and On_Hangup, and leaves other device
 * events to SegmentRoutine. Two flags in m_K19, shared by the screens, decide whether an event
 * begins or ends something or merely moves the audio. A yielding screen leaves both flags alone
 * and lets the screen below update them.
 */
#include "logic/k19/base_routine.h"

namespace velbrin {

void _DP_BaseRoutine::OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled)
{
    if (uMsg == WM_DEVICE_HOOK) {
        OnHook(wParam != 0, bHandled);
    } else if (uMsg != WM_DEVICE_HANDFREE_KEY) {
        SegmentRoutine::OnDeviceMessage(uMsg, wParam, lParam, bHandled);
        if (bHandled && lParam == KEY_PRESSED)
            Control(CMD_DEV_KEY_TONE);
    } else if (lParam != KEY_RELEASED) {
        OnHandFreeKey(bHandled);
    }
}

// With the handset lifted the key only decides what putting it down will do.
void _DP_BaseRoutine::OnHandFreeKey(int& bHandled)
{
    m_K19.m_bHandFree = !m_K19.m_bHandFree;
    if (m_K19.m_bOffhook)
        return;
    if (m_K19.m_bHandFree)
        On_Offhook(bHandled);
    else
        On_Hangup(bHandled);
}

void _DP_BaseRoutine::OnHook(bool bLifted, int& bHandled)
{
    m_K19.m_bOffhook = bLifted;
    // With hands-free on, lifting the handset turns the speaker off and ends hands-free; putting
    // it down turns the speaker on and keeps hands-free. Neither calls On_Offhook or On_Hangup.
    if (m_K19.m_bHandFree) {
        MatchSpeakerToHook();
        m_K19.m_bHandFree = !bLifted;
    } else if (bLifted) {
        On_Offhook(bHandled);
    } else {
        On_Hangup(bHandled);
    }
}

void _DP_BaseRoutine::CallNewestPartner()
{
    if (const _CallInfo* pCall = Voip().NewestPastCall())
        Voip().Call(pCall->strPartnerHandle);
}

bool _DP_BaseRoutine::AreAllCallsRinging() const
{
    const _listCallInfo& listCalls = Voip().State().m_listActiveCalls;
    // Without this test an empty list would count as all ringing.
    return !listCalls.empty() &&
           !listCalls.FindFirst([](const _CallInfo& call) { return call.nStatus != CALL_STA_RINGING; });
}

void _DP_BaseRoutine::CloseAndPassOn(unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    // Freed first, so that the message reaches the next screen. This object outlives the call, as
    // its deletion waits for a posted message.
    FreeRoutine(true);
    m_Phone.SendMessage(uMsg, wParam, lParam);
}

void _DP_YieldingRoutine::OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled)
{
    if (uMsg == WM_DEVICE_HANDFREE_KEY || uMsg == WM_DEVICE_HOOK)
        CloseAndPassOn(uMsg, wParam, lParam);
    else
        _DP_BaseRoutine::OnDeviceMessage(uMsg, wParam, lParam, bHandled);
}

}  // namespace velbrin
