#include "logic/k19/message_routine.h"

namespace velbrin {

void _DP_MessageRoutine::AfterRoutinePopup()
{
    if (!m_K19.m_bOffhook)
        m_uCloseTimer.Start(SCREEN_SHOW_TIME);
    m_K19.m_bHandFree = !m_K19.m_bOffhook;
    MatchSpeakerToHook();
    Control(CMD_DEV_DIAL_TONE, DIAL_TONE_MESSAGE);
}

void _DP_MessageRoutine::OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled)
{
    if (uMsg == WM_DEVICE_HOOK)
        m_uCloseTimer.Stop();
    if (uMsg == WM_DEVICE_HOOK && wParam && AreAllCallsRinging())
        CloseAndPassOn(uMsg, wParam, lParam);
    else
        _DP_BaseRoutine::OnDeviceMessage(uMsg, wParam, lParam, bHandled);
}

}  // namespace velbrin
