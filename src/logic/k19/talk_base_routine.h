#pragma once

#include "logic/k19/base_routine.h"
#include "logic/steps/call_steps.h"

namespace velbrin {

// What the three screens of a call have in common. Each is a root that carries its call.
class _DP_TalkBaseRoutine : public _DP_BaseRoutine {
public:
    using _DP_BaseRoutine::_DP_BaseRoutine;

protected:
    // For a call that is not yet in progress: ends the screen, or makes way for the talk screen.
    void On_CallStaChange(CALL_STA nStatus) override;

    // Hangs up.
    void On_Hangup(int& bHandled) override;

    const _CallInfo& Call() const { return *CallData(); }
    void FocusNextCall() { m_Phone.RepointRootRoutine(RoutinePhone::Direction::Next, true); }

    // A call that begins, or comes back to its screen, with the handset down is a hands-free call.
    void TakeAudio();

    // Ends the screen. Someone who still holds the handset after the last call gets the message.
    void EndCall(const char* szMessage);
};

}  // namespace velbrin
