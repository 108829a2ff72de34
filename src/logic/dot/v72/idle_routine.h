#pragma once

#include "logic/dot/idle_routine.h"
#include "logic/dot/v72/base_routine.h"

namespace velbrin {

// Adds the battery beside the clock, and the speaker between calls.
class _DotV_IdleRoutine : public _DotV_BaseRoutine<_Dot_IdleRoutine> {
public:
    using _DotV_BaseRoutine::_DotV_BaseRoutine;

private:
    void AfterRoutinePopup() override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_HandFreeEvent(int& bHandled) override;
    void On_DockEvent(int& /*bHandled*/) override { m_V72.SetSpeaker(false); }
    void EnterStandby() override;
    void OnClockTick() override;
    void DrawStandby(dotBitmap& screen) override;

    void ReadBattery() { m_nBatteryLevel = static_cast<int>(Control(CMD_DEV_GET_BATTERY)); }
    bool IsCharging() const;

    int m_nChargeFrame = 0;
    int m_nBatteryLevel = 0;
    RoutineTimer m_nBatteryTimer{*this, [this] { ReadBattery(); }};
};

}  // namespace velbrin
