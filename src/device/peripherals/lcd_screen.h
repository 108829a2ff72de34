#pragma once

#include "device/peripherals/image_transfer.h"
#include "device/peripherals/lcd_description.h"
#include "foundation/clock.h"

namespace velbrin {

// A segment display. It keeps its clock, cursor, talk time and arrows moving by itself, and a draw returns
// before anything is sent: the changed bytes follow on a timer.
class _LCDScreen : public Peripheral {
public:
    explicit _LCDScreen(PeripheralHost& host);

    bool OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) override;
    bool OnTimer(unsigned nID) override;

    // Before the first draw. Without it the glass is a _LCDDesc.
    void UseIconGlass() { m_pDesc = std::make_unique<_LCDDesc_X>(); }

    // The first write, in full. nPacketWait goes with every packet from now on.
    void Clear(int nPacketWait);

    // Writes, in full, what the handset shows while no program drives it.
    void ShowFarewell();

    // Brings the moving parts up to date. With bForce the whole image is written before it returns.
    void RefreshLCD(bool bForce);

private:
    static constexpr int DEFAULT_PACKET_WAIT = 10;

    void SetIcons(unsigned nIcons);
    void PaintLCDType(LCD_TYPE nType, LPARAM data);
    void UpdateMainText(const LocalTime& now);
    void UpdateClock(const LocalTime& now);
    void ShowArrows(char cArrow, int nFirst);
    void RawDrawLCD(bool bForce);

    std::unique_ptr<LcdDescription> m_pDesc = std::make_unique<_LCDDesc>();
    LCD_TYPE m_nType = LCD_TYPE_CLOCK;
    std::uint32_t m_dwStartTime = 0;  // of the paint, or of the talk
    unsigned m_nIcons = 0;            // outlast a draw
    int m_nPacketWait = DEFAULT_PACKET_WAIT;
    ImageTransfer m_Transfer;
    PeripheralTimer m_nRefreshTimer{m_Host};
    PeripheralTimer m_nWriteTimer{m_Host};
};

}  // namespace velbrin
