#pragma once

#include "logic/k19/base_routine.h"

namespace velbrin {

// The home screen: the clock. The backlight stays on for as long as another screen covers it.
class _DP_IdleRoutine : public _DP_BaseRoutine {
public:
    explicit _DP_IdleRoutine(K19_Phone& phone) : _DP_BaseRoutine(phone, "_DP_IdleRoutine") {}

private:
    void AfterRoutinePopup() override;
    void On_FocusEvent(bool bFocused) override;
    void OnRedrawScreen() override { DrawStandby(); }
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_Offhook(int& bHandled) override;

    void BrowseClient(unsigned char key);

    RoutineTimer m_uClockTimer{*this, [this] { Redraw(); }};
};

}  // namespace velbrin
