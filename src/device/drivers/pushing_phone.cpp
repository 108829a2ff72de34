#include "device/drivers/pushing_phone.h"

namespace velbrin {
namespace {

constexpr double COMMAND_SPACING = 10;  // ms

}  // namespace

bool PushingPhone::PhoneInCommand(const USBTEL_COMM_T& command, double dWait)
{
    return PhoneCommand(command, dWait);
}

double PushingPhone::CommandWait() const
{
    return COMMAND_SPACING;
}

void PushingPhone::OnPushedKey(std::uint8_t nRaw)
{
    if (nRaw != RAW_KEY_NONE) {
        OnDeviceKeyEvent(nRaw, KEY_PRESSED);
        m_nLastKey = nRaw;
    } else if (m_nLastKey != RAW_KEY_NONE) {
        OnDeviceKeyEvent(m_nLastKey, KEY_RELEASED);
    }
}

}  // namespace velbrin
