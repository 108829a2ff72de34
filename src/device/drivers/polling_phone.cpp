#include "device/drivers/polling_phone.h"

namespace velbrin {
namespace {

constexpr int KEY_RING_SIZE = 32;

}  // namespace

bool PollingPhone::ReadKeyIndex(double dTimeout)
{
    const Answer writeIndex = Query(USBTEL_OP_KEY_INDEX, dTimeout);
    if (writeIndex)
        m_nKeyIndex = writeIndex->Data()[0];
    return writeIndex.has_value();
}

bool PollingPhone::GetKeyEvent()
{
    const Answer writeIndex = Query(USBTEL_OP_KEY_INDEX);
    if (!writeIndex)
        return false;
    if (writeIndex->Data()[0] == m_nKeyIndex)
        return true;

    const Answer key = PhoneInEcho(NewPacket(USBTEL_OP_READ_KEY, 1, m_nKeyIndex), ANSWER_TIMEOUT);
    if (!key)
        return false;
    const std::uint8_t nRaw = key->Data()[0];
    if (nRaw == RAW_KEY_NONE)
        OnDeviceKeyEvent(m_nLastKey, KEY_RELEASED);
    else
        OnDeviceKeyEvent(nRaw, KEY_PRESSED);
    m_nLastKey = nRaw;
    m_nKeyIndex = (m_nKeyIndex + 1) % KEY_RING_SIZE;
    return true;
}

}  // namespace velbrin
