#pragma once

#include "device/device_phone.h"

namespace velbrin {

// A handset that speaks only when asked, and echoes every command. It collects its keys in a ring of 32
// entries; each poll takes at most one from there.
class PollingPhone : public VDevicePhone {
protected:
    using VDevicePhone::VDevicePhone;

    // Skips the keys that were pressed before the open. False without an answer.
    bool ReadKeyIndex(double dTimeout);

    // Reports the next key, if there is one. False without an answer.
    bool GetKeyEvent();

private:
    std::uint8_t m_nKeyIndex = 0;
    std::uint8_t m_nLastKey = RAW_KEY_NONE;
};

}  // namespace velbrin
