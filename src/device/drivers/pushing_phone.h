#pragma once

#include "device/device_phone.h"

namespace velbrin {

// A handset that reports its keys unasked and answers only queries. Its commands are not confirmed, so
// they must keep their distance.
class PushingPhone : public VDevicePhone {
protected:
    using VDevicePhone::VDevicePhone;

    bool PhoneInCommand(const USBTEL_COMM_T& command, double dWait) override;
    double CommandWait() const override;

    // RAW_KEY_NONE releases the key that was pressed last, as often as it comes, until ForgetKey.
    void OnPushedKey(std::uint8_t nRaw);
    void ForgetKey() { m_nLastKey = RAW_KEY_NONE; }

private:
    std::uint8_t m_nLastKey = RAW_KEY_NONE;
};

}  // namespace velbrin
