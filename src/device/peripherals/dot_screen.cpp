#include "device/peripherals/dot_screen.h"

namespace velbrin {
namespace {

constexpr int BYTES_PER_PACKET = 44;
constexpr double PACKET_SPACING = 12;  // ms

// The column, then the page. A run of bytes goes on into the next page by itself.
std::uint16_t AddressOf(int nIndex)
{
    return static_cast<std::uint16_t>((nIndex % DOT_SCREEN_WIDTH) << 8 | nIndex / DOT_SCREEN_WIDTH);
}

std::uint8_t etlReversalByte(std::uint8_t nByte)
{
    unsigned nReversed = 0;
    for (int nBit = 0; nBit < 8; ++nBit)
        nReversed = nReversed << 1 | (nByte >> nBit & 1);
    return LowByte(nReversed);
}

}  // namespace

_DotScreen::_DotScreen(PeripheralHost& host) : Peripheral(host), m_Transfer(host, AddressOf, BYTES_PER_PACKET)
{
}

bool _DotScreen::OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM /*p2*/)
{
    if (nCommand != CMD_DEV_DRAW_SCREEN)
        return false;
    if (p1)
        PaintLCD(PointerIn<const std::uint8_t>(p1));
    return true;
}

void _DotScreen::Clear()
{
    RawDrawLCD({}, true);
}

// The glass is mounted upside down: pages, columns and the bits of each byte all run backwards.
void _DotScreen::PaintLCD(const std::uint8_t* pPicture)
{
    Image image;
    std::transform(pPicture, pPicture + DOT_IMAGE_SIZE, image.rbegin(), etlReversalByte);
    RawDrawLCD(image, false);
}

void _DotScreen::RawDrawLCD(const Image& image, bool bForce)
{
    if (m_Transfer.Update(image, bForce))
        m_Transfer.WriteAll(PACKET_SPACING);
}

}  // namespace velbrin
