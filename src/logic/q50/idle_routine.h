#pragma once

#include "logic/q50/base_routine.h"

namespace velbrin {

// The home screen: the clock.
class _HP_IdleRoutine : public _HP_BaseRoutine {
public:
    explicit _HP_IdleRoutine(RoutinePhone& phone) : _HP_BaseRoutine(phone, "_HP_IdleRoutine") {}

private:
    void AfterRoutinePopup() override;
    void OnRedrawScreen() override { DrawStandby(); }
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;

    void BrowseClient(unsigned char key);
    void OpenDialScreen(const DialText& text = {});

    RoutineTimer m_uClockTimer{*this, [this] { Redraw(); }};
};

}  // namespace velbrin
