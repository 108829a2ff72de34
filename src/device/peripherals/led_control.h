#pragma once

#include "device/peripherals/peripheral.h"

namespace velbrin {

// One lamp: steady, toggled back after a while, or blinking. Each of the three ends the other two.
class _LEDControl : public Peripheral {
public:
    _LEDControl(PeripheralHost& host, std::uint8_t nOpcode) : Peripheral(host), m_nOpcode(nOpcode) {}

    bool OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) override;
    bool OnTimer(unsigned nID) override;

    void SetSteady(bool bOn);
    void SetTimed(bool bOn, unsigned nTime);
    void Blink(unsigned nOnTime, unsigned nOffTime);

    // Leaves the timers as they are.
    void Switch(bool bOn);

private:
    const std::uint8_t m_nOpcode;
    bool m_bOn = false;
    PeripheralTimer m_nOnceTimer{m_Host};
    PeripheralTimer m_nBlinkTimer{m_Host};
    unsigned m_nOnTime = 0;
    unsigned m_nOffTime = 0;
};

}  // namespace velbrin
