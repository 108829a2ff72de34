#pragma once

#include "device/peripherals/peripheral.h"

namespace velbrin {

// The bell of the telephone on a gateway box. The box has only a relay, so the cadence is made here.
class _BoxRing : public Peripheral {
public:
    using Peripheral::Peripheral;

    bool OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) override;
    bool OnTimer(unsigned nID) override;
    void Silence() override;

private:
    void SetCadence(unsigned nOnTime, unsigned nOffTime);
    void BeginPhase(bool bRinging);
    void SwitchRelay(bool bOn);

    PeripheralTimer m_nOnTimer{m_Host};   // ends a ringing phase
    PeripheralTimer m_nOffTimer{m_Host};  // ends a silent one
    unsigned m_nOnTime = 0;
    unsigned m_nOffTime = 0;
    bool m_bRelayOn = false;
};

}  // namespace velbrin
