#include "logic/logic_phone.h"

#include "foundation/trace.h"

namespace velbrin {

bool LogicPhone::ProcessWindowMessage(unsigned uMsg, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& lResult)
{
    if (uMsg != WM_DEVICE_LOSE)
        return false;
    const _TraceStack trace("LogicPhone::OnDeviceLose");
    _AfterPhoneLose();
    if (m_pOwner)
        m_pOwner->PostMessage(WM_DEVICE_LOSE, ToParam(this));
    lResult = 0;
    return true;
}

}  // namespace velbrin
