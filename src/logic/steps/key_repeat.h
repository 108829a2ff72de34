#pragma once

#include "logic/framework/routine.h"

namespace velbrin {

// Presses a held KEY_UP or KEY_DOWN again and again, for as long as a finger is on it and its screen has
// the focus.
class KeyRepeat {
public:
    // Milliseconds between repeats.
    static constexpr unsigned WHEN_DIALLING = 100;
    static constexpr unsigned IN_LISTS = 150;

    KeyRepeat(_Base_Routine& screen, RoutinePhone& phone, unsigned nInterval,
              KeyAction nAction = KEY_PRESSED);

    // For the screen to call at every function key.
    void OnPress(unsigned char key);
    void OnRelease() { m_uRepeatTimer.Stop(); }

private:
    bool IsStillHeld() const;
    void OnTick();

    _Base_Routine& m_Screen;
    RoutinePhone& m_Phone;
    unsigned m_nInterval;
    KeyAction m_nAction;
    unsigned char m_cRepeatKey = 0xFF;
    unsigned m_nReleasesAtStart = 0;
    RoutineTimer m_uRepeatTimer;
};

}  // namespace velbrin
