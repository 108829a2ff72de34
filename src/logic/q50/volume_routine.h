#pragma once

#include "logic/q50/base_routine.h"

namespace velbrin {

// The speaker volume during a call. It gives way to anything that wants the focus.
class _HP_VolumeRoutine : public _HP_BaseRoutine {
public:
    explicit _HP_VolumeRoutine(RoutinePhone& phone) : _HP_BaseRoutine(phone, "_HP_VolumeRoutine") {}

private:
    void AfterRoutinePopup() override { m_uCloseTimer.Start(SCREEN_SHOW_TIME); }
    void On_FocusEvent(bool bFocused) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void OnRedrawScreen() override { DrawVolume(m_Volume); }

    void StayOpen();

    SpeakerVolume m_Volume{m_Phone.Host()};
    RoutineTimer m_uCloseTimer{*this, [this] { FreeRoutine(true); }};
};

}  // namespace velbrin
