#pragma once

#include "device/peripherals/peripheral.h"

namespace velbrin {

// The dial tone that a device makes by itself, until it is told to stop.
class DialTone : public Peripheral {
public:
    using Peripheral::Peripheral;

    bool OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) override;
    void Silence() override;

private:
    void Switch(bool bOn);

    bool m_bOn = false;
};

}  // namespace velbrin
