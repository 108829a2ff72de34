#pragma once

#include "logic/q50/base_routine.h"
#include "logic/segment/volume_screen.h"

namespace velbrin {

class _HP_VolumeRoutine : public VolumeScreen<_HP_BaseRoutine> {
public:
    explicit _HP_VolumeRoutine(RoutinePhone& phone) : VolumeScreen(phone, "_HP_VolumeRoutine") {}
};

}  // namespace velbrin
