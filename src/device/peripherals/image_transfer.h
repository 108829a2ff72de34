#pragma once

#include "device/peripherals/peripheral.h"

#include <vector>

namespace velbrin {

// Keeps a copy of a display's memory and sends the stretch of it that the handset does not have yet.
//
//   | 0x04 | count | address | count bytes of the image |
class ImageTransfer {
public:
    // The packet parameter that addresses a byte of the image.
    using Addressing = std::uint16_t (*)(int nIndex);

    // A packet carries as many bytes as fit into it, up to nMaxCount.
    ImageTransfer(PeripheralHost& host, Addressing addressOf, int nMaxCount = USBTEL_COMM_T::MAX_SIZE)
        : m_Host(host), m_AddressOf(addressOf), m_nMaxCount(nMaxCount)
    {
    }

    // Adds everything from the first to the last changed byte to what is pending; with bForce, and for a
    // first image, all of it. False when it adds nothing.
    bool Update(std::span<const std::uint8_t> image, bool bForce);

    // True when there is more to send. A packet that fails gives false, and stays pending.
    bool WriteOnePacket(double dWait);
    void WriteAll(double dWait);

private:
    PeripheralHost& m_Host;
    const Addressing m_AddressOf;
    const int m_nMaxCount;
    std::vector<std::uint8_t> m_Image;
    int m_nDirtyFrom = 0;
    int m_nDirtyTo = 0;  // exclusive
};

}  // namespace velbrin
