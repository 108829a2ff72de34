#include "logic/k19/k19_phone.h"

#include "logic/k19/connect_routine.h"
#include "logic/k19/idle_routine.h"
#include "logic/k19/message_routine.h"
#include "logic/k19/ringing_routine.h"
#include "logic/k19/talk_routine.h"

namespace velbrin {

void K19_Phone::_AfterPhoneOpen()
{
    Control(CMD_DEV_SELECT_MELODY, Host().Settings().iRingIndex);
    OpenHome(std::make_unique<_DP_IdleRoutine>(*this));
}

void K19_Phone::ShowCall(_CallInfo& call)
{
    switch (call.nStatus) {
    case CALL_STA_ROUTING:
    case CALL_STA_REMOTE_RINGING:
        PopupAsRootRoutine(std::make_unique<_DP_ConnectRoutine>(*this), &call);
        break;
    case CALL_STA_RINGING: PopupAsRootRoutine(std::make_unique<_DP_RingingRoutine>(*this), &call); break;
    default: PopupAsRootRoutine(std::make_unique<_DP_TalkRoutine>(*this), &call);
    }
}

void K19_Phone::ShowError(CallError error)
{
    HomeRoutine()->FreeChildrenRoutine(false);
    PopupAsRootRoutine(std::make_unique<_DP_MessageRoutine>(*this, SegmentTextOf(error)));
}

// A function key has its tone even when no screen uses it.
void K19_Phone::OnDeviceMessage(unsigned uMsg, WPARAM /*wParam*/, LPARAM lParam, int& bHandled)
{
    if (uMsg != WM_DEVICE_FUNC_KEY)
        bHandled = 0;
    else if (lParam != KEY_RELEASED)
        Control(CMD_DEV_KEY_TONE);
}

}  // namespace velbrin
