#pragma once

#include "logic/framework/routine_phone.h"

namespace velbrin {

// The Q50 handset, with either driver: a segment display, a ringer and a status lamp.
class Q50_Phone : public RoutinePhone {
public:
    using RoutinePhone::RoutinePhone;

    void _AfterPhoneOpen() override;
    void _BeforePhoneClose() override;
    void _AfterSkypeConnect() override;
    void _AfterSkypeLose() override;

private:
    void ShowCall(_CallInfo& call) override;
    void ShowError(CallError error) override;
    void OnPresenceText() override;
    void OnUnknownCall(unsigned nCallID) override;
};

}  // namespace velbrin
