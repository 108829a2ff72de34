#include "logic/dot/v72/dial_routine.h"

namespace velbrin {

void _DotV_DialRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    if (key == KEY_END && (Settings().bDialPopupSkype || m_strDialText.IsEmpty()))
        Voip().Dismiss();
    _DotV_BaseRoutine::On_FuncKeyPress(key, bHandled);
}

void _DotV_DialRoutine::On_HandFreeEvent(int& /*bHandled*/)
{
    m_V72.SetSpeaker(m_V72.m_bDocked && !m_V72.m_bSpeaker);
}

void _DotV_DialRoutine::On_DockEvent(int& /*bHandled*/)
{
    if (m_V72.m_bDocked) {
        Voip().Dismiss();
        FreeRoutine(true);
    } else {
        m_V72.SetSpeaker(false);
    }
}

}  // namespace velbrin
