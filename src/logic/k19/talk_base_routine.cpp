#include "logic/k19/talk_base_routine.h"

#include "logic/k19/message_routine.h"
#include "logic/k19/talk_routine.h"

namespace velbrin {

void _DP_TalkBaseRoutine::On_CallStaChange(CALL_STA nStatus)
{
    if (!IsLive(nStatus)) {
        EndCall("Finished");
    } else if (nStatus == CALL_STA_INPROGRESS) {
        FreeRoutine(false);
        m_Phone.PopupAsRootRoutine(std::make_unique<_DP_TalkRoutine>(m_K19), CallData());
    }
}

void _DP_TalkBaseRoutine::On_Hangup(int& /*bHandled*/)
{
    if (IsLive(Call().nStatus)) {
        Voip().Finish(Call());
        return;
    }
    Control(CMD_DEV_DIAL_TONE, DIAL_TONE_OFF);
    FreeRoutine(true);
}

void _DP_TalkBaseRoutine::TakeAudio()
{
    if (!m_K19.m_bOffhook)
        m_K19.m_bHandFree = true;
    MatchSpeakerToHook();
}

void _DP_TalkBaseRoutine::EndCall(const char* szMessage)
{
    const bool bMessage = m_K19.m_bOffhook && Voip().State().m_listActiveCalls.empty();
    FreeRoutine(!bMessage);
    if (bMessage)
        Open<_DP_MessageRoutine>(szMessage);
}

}  // namespace velbrin
