#include "logic/k19/talk_routine.h"

#include "logic/k19/volume_routine.h"

namespace velbrin {

void _DP_TalkRoutine::AfterRoutinePopup()
{
    TakeAudio();
    m_Conversation.time.Start();
    if (Call().nStatus == CALL_STA_INPROGRESS)
        m_Conversation.StartClock();
}

void _DP_TalkRoutine::On_FocusEvent(bool bFocused)
{
    if (!bFocused)
        return;
    TakeAudio();
    Redraw();
}

void _DP_TalkRoutine::On_CallStaChange(CALL_STA nStatus)
{
    if (!IsLive(nStatus)) {
        EndCall(m_Conversation.time.Text());
    } else if (nStatus == CALL_STA_INPROGRESS) {
        m_Conversation.bShowDTMF = false;
        m_Conversation.StartClock();
    } else {
        m_Conversation.StopClock();
    }
    Redraw();
}

void _DP_TalkRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    case KEY_IN:
    case KEY_CONTACTS: m_Phone.RepointRootRoutine(RoutinePhone::Direction::Previous, true); break;
    case KEY_OUT:
    case KEY_CALLS: FocusNextCall(); break;
    case KEY_UP:
    case KEY_DOWN:
    case KEY_VOL_UP:
    case KEY_VOL_DOWN: Open<_DP_VolumeRoutine>(); break;
    case KEY_VOIP:
    case KEY_MUTE: Voip().SetMute(!m_Conversation.bMute); break;
    case KEY_SEND:
    case KEY_HOLD:
        if (Call().nStatus != CALL_STA_RINGING)
            Voip().ToggleTalk(Call(), OtherCall::Hold);
        break;
    case KEY_RELEASE: Voip().Finish(Call()); break;
    default: bHandled = 0;
    }
}

}  // namespace velbrin
