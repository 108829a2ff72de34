#pragma once

#include "logic/dot/dial_routine.h"
#include "logic/dot/v72/base_routine.h"

namespace velbrin {

// Leaving this one, by END or by putting the handset down, also sends the client's window back.
class _DotV_DialRoutine : public _DotV_BaseRoutine<_Dot_DialRoutine> {
public:
    using _DotV_BaseRoutine::_DotV_BaseRoutine;

private:
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_HandFreeEvent(int& bHandled) override;
    void On_DockEvent(int& bHandled) override;
};

}  // namespace velbrin
