#pragma once

#include "logic/k19/base_routine.h"
#include "logic/segment/volume_screen.h"

namespace velbrin {

class _DP_VolumeRoutine : public VolumeScreen<_DP_YieldingRoutine> {
public:
    explicit _DP_VolumeRoutine(K19_Phone& phone) : VolumeScreen(phone, "_DP_VolumeRoutine") {}

private:
    void AfterRoutinePopup() override
    {
        MatchSpeakerToHook();
        VolumeScreen::AfterRoutinePopup();
    }
};

}  // namespace velbrin
