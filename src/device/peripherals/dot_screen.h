#pragma once

#include "device/peripherals/image_transfer.h"

namespace velbrin {

// The dot-matrix display. A draw returns when its last packet has been written.
class _DotScreen : public Peripheral {
public:
    explicit _DotScreen(PeripheralHost& host);

    bool OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) override;

    // Writes a blank image in full.
    void Clear();

private:
    using Image = std::array<std::uint8_t, DOT_IMAGE_SIZE>;

    void PaintLCD(const std::uint8_t* pPicture);
    void RawDrawLCD(const Image& image, bool bForce);

    ImageTransfer m_Transfer;
};

}  // namespace velbrin
