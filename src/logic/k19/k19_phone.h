#pragma once

#include "logic/framework/routine_phone.h"

namespace velbrin {

// The K19 desk telephone: a backlit segment display, a hook, and a hands-free speaker.
class K19_Phone : public RoutinePhone {
public:
    using RoutinePhone::RoutinePhone;

    void _AfterPhoneOpen() override;

    bool m_bOffhook = false;
    bool m_bHandFree = false;  // the audio belongs on the speaker, or will when the handset is put down

private:
    void ShowCall(_CallInfo& call) override;
    void ShowError(CallError error) override;
    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override;
};

}  // namespace velbrin
