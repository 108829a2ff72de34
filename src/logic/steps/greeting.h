// What a handset with a ringer is told when the program takes it up and lets it go.
#pragma once

#include "logic/framework/routine_phone.h"

namespace velbrin {

// Selects the stored ring without playing it.
void SelectStoredRing(RoutinePhone& phone);

void BeepHello(RoutinePhone& phone);
void BeepGoodbye(RoutinePhone& phone);

}  // namespace velbrin
