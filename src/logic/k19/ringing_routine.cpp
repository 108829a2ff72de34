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
    // Hands-free may be left over from a message. Without another call there is no audio to move, and
    // lifting the handset must answer.
    if (!m_K19.m_bOffhook && !Voip().HasSeveralCalls())
        m_K19.m_bHandFree = false;
    MatchSpeakerToHook();
    Redraw();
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
