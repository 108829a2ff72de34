#include "device/peripherals/box_ring.h"

namespace velbrin {

bool _BoxRing::OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2)
{
    switch (nCommand) {
    case CMD_DEV_BOX_RING_CADENCE: SetCadence(NumberIn(p1), NumberIn(p2)); return true;
    case CMD_DEV_BOX_RING: SwitchRelay(p1 != 0); return true;
    default: return false;
    }
}

bool _BoxRing::OnTimer(unsigned nID)
{
    if (m_nOnTimer.Is(nID)) {
        m_nOnTimer.Stop();
        BeginPhase(false);
        return true;
    }
    if (m_nOffTimer.Is(nID)) {
        m_nOffTimer.Stop();
        BeginPhase(true);
        return true;
    }
    return false;
}

void _BoxRing::Silence()
{
    if (m_bRelayOn)
        SwitchRelay(false);
}

void _BoxRing::SetCadence(unsigned nOnTime, unsigned nOffTime)
{
    SwitchRelay(false);
    m_nOnTimer.Stop();
    m_nOffTimer.Stop();
    m_nOnTime = nOnTime;
    m_nOffTime = nOffTime;
    if (nOnTime != 0 && nOffTime != 0)
        BeginPhase(true);
}

void _BoxRing::BeginPhase(bool bRinging)
{
    SwitchRelay(bRinging);
    if (bRinging)
        m_nOnTimer.Start(m_nOnTime);
    else
        m_nOffTimer.Start(m_nOffTime);
}

void _BoxRing::SwitchRelay(bool bOn)
{
    m_bRelayOn = bOn;
    m_Host.PhoneInOneByteCommand(USBTEL_OP_BOX_RING, bOn);
}

}  // namespace velbrin
