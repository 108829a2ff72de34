#pragma once

#include "logic/segment/segment_routine.h"

namespace velbrin {

// The speaker volume, as a screen of the family whose base routine is given. It gives way to anything that
// wants the focus.
template <class Base>
class VolumeScreen : public Base {
public:
    using Base::Base;

protected:
    void AfterRoutinePopup() override { m_uCloseTimer.Start(SCREEN_SHOW_TIME); }

private:
    void On_FocusEvent(bool bFocused) override { this->RedrawOrGiveWay(bFocused); }

    void On_FuncKeyPress(unsigned char key, int& /*bHandled*/) override
    {
        switch (key) {
        case KEY_UP:
        case KEY_VOL_UP: m_Volume.Step(+SpeakerVolume::KEY_STEP); break;
        case KEY_DOWN:
        case KEY_VOL_DOWN: m_Volume.Step(-SpeakerVolume::KEY_STEP); break;
        default: this->FreeRoutine(true); return;  // and no more: END does not hang up here
        }
        StayOpen();
    }

    void On_DigitKeyPress(char digit, int& /*bHandled*/) override
    {
        m_Volume.StepByDigit(digit);
        StayOpen();
    }

    void OnRedrawScreen() override { this->DrawVolume(m_Volume); }

    void StayOpen()
    {
        m_uCloseTimer.Start(SCREEN_SHOW_TIME);
        this->Redraw();
    }

    SpeakerVolume m_Volume{this->m_Phone.Host()};
    RoutineTimer m_uCloseTimer{*this, [this] { this->FreeRoutine(true); }};
};

}  // namespace velbrin
