#include "device/packet.h"

#include "foundation/check.h"

#include <algorithm>
#include <numeric>

namespace velbrin {

USBTEL_COMM_T::USBTEL_COMM_T(int nSize, std::uint8_t nOpcode, std::uint8_t nLength, std::uint16_t wParameter)
    : m_Bytes{nOpcode, nLength}, m_nSize(nSize)
{
    if (!IsShort())
        m_Bytes[2] = HighByte(wParameter);
    m_Bytes[DataOffset() - 1] = LowByte(wParameter);
}

USBTEL_COMM_T::USBTEL_COMM_T(std::span<const std::uint8_t> bytes) : m_nSize(static_cast<int>(bytes.size()))
{
    VELBRIN_CHECK(m_nSize <= MAX_SIZE);
    std::copy(bytes.begin(), bytes.end(), m_Bytes.begin());
}

void USBTEL_COMM_T::SetData(std::span<const std::uint8_t> data)
{
    Store(DataOffset(), data);
}

void USBTEL_COMM_T::SetBody(std::span<const std::uint8_t> body)
{
    Store(1, body);
}

void USBTEL_COMM_T::Store(int nOffset, std::span<const std::uint8_t> bytes)
{
    VELBRIN_CHECK(nOffset + std::ssize(bytes) < m_nSize);
    std::copy(bytes.begin(), bytes.end(), m_Bytes.begin() + nOffset);
}

bool USBTEL_COMM_T::VerifyChecksum(bool bStore)
{
    std::uint8_t& nLast = m_Bytes[m_nSize - 1];
    const std::uint8_t nChecksum = LowByte(0U - std::accumulate(m_Bytes.data(), &nLast, 0U));
    if (bStore)
        nLast = nChecksum;
    return nLast == nChecksum;
}

}  // namespace velbrin
