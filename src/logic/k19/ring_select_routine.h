#pragma once

#include "logic/k19/base_routine.h"

namespace velbrin {

// Chooses the ring melody.
class _DP_RingSelectRoutine : public _DP_YieldingRoutine {
public:
    explicit _DP_RingSelectRoutine(K19_Phone& phone) : _DP_YieldingRoutine(phone, "_DP_RingSelectRoutine") {}

private:
    void AfterRoutinePopup() override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void OnRedrawScreen() override;

    void ShowChoice();

    RoutineTimer m_uCloseTimer{*this, [this] { FreeRoutine(true); }};
};

}  // namespace velbrin
