#include "device/peripherals/dial_tone.h"

namespace velbrin {

bool DialTone::OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM /*p2*/)
{
    if (nCommand != CMD_DEV_DIAL_TONE)
        return false;
    Switch(p1 == DIAL_TONE_ON);
    return true;
}

void DialTone::Silence()
{
    if (m_bOn)
        Switch(false);
}

void DialTone::Switch(bool bOn)
{
    m_bOn = bOn;
    m_Host.PhoneInOneByteCommand(USBTEL_OP_DIAL_TONE, bOn);
}

}  // namespace velbrin
