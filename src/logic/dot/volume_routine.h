#pragma once

#include "logic/dot/base_routine.h"
#include "logic/steps/setting_steps.h"

namespace velbrin {

// The speaker volume during a call, as a number and a bar.
class _Dot_VolumeRoutine : public _Dot_BaseRoutine {
public:
    using _Dot_BaseRoutine::_Dot_BaseRoutine;

private:
    void AfterRoutinePopup() override { m_nCloseTimer.Start(SCREEN_SHOW_TIME); }
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_DrawScreen(dotBitmap& screen) override;

    void StayOpen();

    SpeakerVolume m_Volume{m_Phone.Host()};
    RoutineTimer m_nCloseTimer{*this, [this] { FreeRoutine(true); }};
};

}  // namespace velbrin
