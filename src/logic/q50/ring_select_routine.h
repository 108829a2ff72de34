#pragma once

#include "logic/q50/base_routine.h"

namespace velbrin {

// Chooses the ring, playing each choice once.
class _HP_RingSelectRoutine : public _HP_BaseRoutine {
public:
    explicit _HP_RingSelectRoutine(RoutinePhone& phone) : _HP_BaseRoutine(phone, "_HP_RingSelectRoutine") {}

private:
    void AfterRoutinePopup() override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void OnRedrawScreen() override;

    void ShowChoice();
    void Preview();

    RoutineTimer m_uCloseTimer{*this, [this] { FreeRoutine(true); }};
};

}  // namespace velbrin
