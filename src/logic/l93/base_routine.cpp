#include "logic/l93/base_routine.h"

namespace velbrin {

void _Box_BaseRoutine::OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled)
{
    switch (uMsg) {
    case WM_DEVICE_HOOK:
        m_Box.m_bOffhook = wParam != 0;
        if (m_Box.m_bOffhook)
            On_Offhook(bHandled);
        else
            On_Hangup(bHandled);
        break;
    case WM_DEVICE_PSTN_RING: On_PSTNRing(wParam != 0, bHandled); break;
    default: _Base_Routine::OnDeviceMessage(uMsg, wParam, lParam, bHandled);
    }
}

bool _Box_BaseRoutine::IsTurnCommand(const char* szDialled) const
{
    return etlEquals(_chTempString<char>("%s\n", szDialled), Settings().szBoxTurnCommand);
}

}  // namespace velbrin
