#pragma once

#include "logic/dot/base_routine.h"

namespace velbrin {

// The home screen: the clock, unless the user is offline or has missed a call.
class _Dot_IdleRoutine : public _Dot_BaseRoutine {
public:
    using _Dot_BaseRoutine::_Dot_BaseRoutine;

protected:
    static constexpr unsigned CLOCK_TICK = 1000;  // milliseconds

    void AfterRoutinePopup() override;
    void On_FocusEvent(bool bFocused) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_DrawScreen(dotBitmap& screen) override;

    // Sets the handset up for being idle.
    virtual void EnterStandby();

    virtual void OnClockTick() { Redraw(); }
    virtual void DrawStandby(dotBitmap& screen) { DrawClockAndLogo(screen); }

    RoutineTimer m_nClockTimer{*this, [this] { OnClockTick(); }};
};

}  // namespace velbrin
