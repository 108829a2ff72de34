#pragma once

#include "logic/dot/ring_select_routine.h"
#include "logic/dot/v72/base_routine.h"

namespace velbrin {

// The V72 holds its rings itself, and needs a moment between being told which one and playing it.
class _DotV_RingSelectRoutine : public _DotV_YieldingRoutine<_Dot_RingSelectRoutine> {
public:
    using _DotV_YieldingRoutine::_DotV_YieldingRoutine;

private:
    static constexpr double PAUSE_BEFORE_PLAYING = 200;  // milliseconds

    void Pause() override {}

    void Preview() override
    {
        SelectRing(false);
        etlSleep(PAUSE_BEFORE_PLAYING);
        SelectRing(true);
    }
};

}  // namespace velbrin
