#include "logic/k19/ringing_routine.h"

namespace velbrin {

void _DP_RingingRoutine::AfterRoutinePopup()
{
    MatchSpeakerToHook();
    PlayRing(true);
}

void _DP_RingingRoutine::On_FocusEvent(bool bFocused)
{
    PlayRing(bFocused);
    if (!bFocused)
        return;
    MatchSpeakerToHook();
    Redraw();
}

// Hands-free may be left over from a message or from a call that has ended, and going off the hook must
// answer.
void _DP_RingingRoutine::OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled)
{
    const bool bGoesOffhook =
        uMsg == WM_DEVICE_HOOK || (uMsg == WM_DEVICE_HANDFREE_KEY && lParam != KEY_RELEASED);
    if (!m_K19.m_bOffhook && bGoesOffhook && AreAllCallsRinging())
        m_K19.m_bHandFree = false;
    _DP_TalkBaseRoutine::OnDeviceMessage(uMsg, wParam, lParam, bHandled);
}

void _DP_RingingRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    case KEY_SEND: Voip().SetCallInTalk(Call(), OtherCall::Hold); break;
    case KEY_RELEASE: Voip().Finish(Call()); break;
    case KEY_IN:
    case KEY_CONTACTS: FocusNextCall(); break;
    default: bHandled = 0;
    }
}

void _DP_RingingRoutine::PlayRing(bool bOn)
{
    if (!bOn) {
        Control(CMD_DEV_RING_MELODY, 0);
    } else if (Voip().MayRing()) {
        Control(CMD_DEV_SELECT_MELODY, Settings().iRingIndex);
        Control(CMD_DEV_RING_MELODY, RING_PERIOD);
    }
}

}  // namespace velbrin
