#include "voip/skype_windows.h"

#include "voip/messages.h"

namespace velbrin {

bool SkypeWindows::ProcessWindowMessage(unsigned uMsg, WPARAM wParam)
{
    if (uMsg != WM_TIMER || wParam != TIMER_SKYPE_MINIMIZE)
        return false;
    MinimizeNow();
    return true;
}

void SkypeWindows::MinimizeAfter(unsigned nDelay)
{
    CancelMinimize();
    m_Host.SetTimer(TIMER_SKYPE_MINIMIZE, nDelay);
}

void SkypeWindows::CancelMinimize()
{
    m_Host.KillTimer(TIMER_SKYPE_MINIMIZE);
}

void SkypeWindows::MinimizeNow()
{
    CancelMinimize();
    m_API.mySendEvent(SkypeCommand::Kind::Send, "MINIMIZE");
    m_bDialMode = false;
}

}  // namespace velbrin
