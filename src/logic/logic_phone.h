#pragma once

#include "device/device_control.h"
#include "foundation/message_window.h"

namespace velbrin {

// The behaviour of one model of handset, as the phone manager sees it: a window of the application thread
// that receives the device's events and the VoIP texts.
class LogicPhone : public uCWindow {
public:
    // Takes WM_DEVICE_LOSE: calls _AfterPhoneLose and passes it on to the owner.
    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

    // The device is open and accepted, and the fields below are set.
    virtual void _AfterPhoneOpen() = 0;

    // The device is about to be closed, and still takes commands.
    virtual void _BeforePhoneClose() = 0;

    // The device is gone.
    virtual void _AfterPhoneLose() = 0;

    // The VoIP link is attached. Nothing calls this.
    virtual void _AfterSkypeConnect() {}

    // The VoIP link is lost; the phone keeps no pointer to a contact or a call.
    virtual void _AfterSkypeLose() = 0;

    // The records are about to be loaded afresh; the phone keeps no pointer to one. A live call comes back
    // as a new one.
    virtual void _BeforeRecordsFree() = 0;

    LRESULT Control(unsigned nCommand, WPARAM p1 = 0, LPARAM p2 = 0) const
    {
        return DeviceControl(m_hDevice, nCommand, p1, p2);
    }

    DeviceHandle m_hDevice = 0;
    std::uint16_t m_wVersion = 0;
    uCWindow* m_pOwner = nullptr;
};

}  // namespace velbrin
