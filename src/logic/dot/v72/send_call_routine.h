#pragma once

#include "logic/dot/send_call_routine.h"
#include "logic/dot/v72/base_routine.h"

namespace velbrin {

// Moves from the start, and closes on any status.
class _DotV_SendCallRoutine : public _DotV_BaseRoutine<_Dot_SendCallRoutine> {
public:
    using _DotV_BaseRoutine::_DotV_BaseRoutine;

private:
    void AfterRoutinePopup() override
    {
        StartAnimation();
        _DotV_BaseRoutine::AfterRoutinePopup();
    }

    void OnRouting() override { FreeRoutine(true); }
};

}  // namespace velbrin
