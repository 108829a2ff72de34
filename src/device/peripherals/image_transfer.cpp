#include "device/peripherals/image_transfer.h"

namespace velbrin {

bool ImageTransfer::Update(std::span<const std::uint8_t> image, bool bForce)
{
    int nFrom = 0;
    int nTo = static_cast<int>(image.size());
    if (!bForce && m_Image.size() == image.size()) {
        while (nFrom < nTo && m_Image[nFrom] == image[nFrom])
            ++nFrom;
        while (nTo > nFrom && m_Image[nTo - 1] == image[nTo - 1])
            --nTo;
    }
    if (nFrom == nTo)
        return false;

    m_Image.assign(image.begin(), image.end());
    const bool bPending = m_nDirtyFrom < m_nDirtyTo;
    m_nDirtyFrom = bPending ? std::min(m_nDirtyFrom, nFrom) : nFrom;
    m_nDirtyTo = bPending ? std::max(m_nDirtyTo, nTo) : nTo;
    return true;
}

bool ImageTransfer::WriteOnePacket(double dWait)
{
    if (m_nDirtyFrom == m_nDirtyTo)
        return false;
    const int nRoom = static_cast<int>(m_Host.NewPacket(USBTEL_OP_SCREEN_WRITE, 0, 0).Data().size());
    const int nCount = std::min({m_nDirtyTo - m_nDirtyFrom, nRoom, m_nMaxCount});

    USBTEL_COMM_T command = m_Host.NewPacket(USBTEL_OP_SCREEN_WRITE, nCount, m_AddressOf(m_nDirtyFrom));
    command.SetData(std::span(m_Image).subspan(m_nDirtyFrom, nCount));
    if (!m_Host.PhoneInCommand(command, dWait))
        return false;
    m_nDirtyFrom += nCount;
    return m_nDirtyFrom < m_nDirtyTo;
}

void ImageTransfer::WriteAll(double dWait)
{
    while (WriteOnePacket(dWait)) {
    }
}

}  // namespace velbrin
