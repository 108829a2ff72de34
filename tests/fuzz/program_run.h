#pragma once

#include "sim/clock_run_loop.h"
#include "sim/rig.h"
#include "sim/scratch_folder.h"
#include "sim/virtual_clock.h"

namespace velbrin::test {

// The whole program on the virtual clock, started afresh so that an input always does the same. Idle time is
// what a run costs, so requests reach the client sooner than usual, and the font ends after the Latin
// letters.
class ProgramRun {
public:
    // The digits '0' to '8' name the handsets; any other character also picks one.
    ProgramRun(const sim::ScratchFolder& folder, char cHandset);

    // The program starts to run when the caller first sleeps.
    void Start();

    // Begins the start-up sequence now, if it has not begun yet, rather than five seconds after the start.
    void HurryStartUp();

    // Lets the program work off what it has got, and ends it.
    void Finish();

private:
    sim::VirtualClock m_Clock;
    sim::ClockRunLoop m_Loop;
    double m_dHurryUntil = 0;

public:
    sim::Rig rig;
};

}  // namespace velbrin::test
