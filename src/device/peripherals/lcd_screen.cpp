#include "device/peripherals/lcd_screen.h"

#include "foundation/tstring.h"

#include <cmath>

namespace velbrin {
namespace {

// Milliseconds.
constexpr unsigned REFRESH_PERIOD = 100;
constexpr unsigned FIRST_PACKET_DELAY = 10;
constexpr unsigned NEXT_PACKET_DELAY = 20;
constexpr unsigned ARROW_STEP = 200;
constexpr unsigned SECOND = 1000;
constexpr unsigned MINUTE = 60 * SECOND;

constexpr int TM_BASE_YEAR = 1900;

// Only good for differences.
std::uint32_t WrappingNow()
{
    return static_cast<std::uint32_t>(std::llround(etlNow()));
}

// Colon and cursor show in the second half of each second.
bool IsBlinkOn(unsigned nTime)
{
    return nTime % SECOND > SECOND / 2;
}

std::uint16_t AddressOf(int nIndex)
{
    return static_cast<std::uint16_t>(nIndex);
}

const char* TextIn(LPARAM data)
{
    return data ? PointerIn<const char>(data) : "";
}

}  // namespace

_LCDScreen::_LCDScreen(PeripheralHost& host) : Peripheral(host), m_Transfer(host, AddressOf) {}

bool _LCDScreen::OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2)
{
    switch (nCommand) {
    case CMD_DEV_DRAW_SCREEN: PaintLCDType(static_cast<LCD_TYPE>(p1), p2); return true;
    case CMD_DEV_REDRAW_SCREEN: RefreshLCD(true); return true;
    case CMD_DEV_SET_ICONS: SetIcons(NumberIn(p1)); return true;
    default: return false;
    }
}

bool _LCDScreen::OnTimer(unsigned nID)
{
    if (m_nRefreshTimer.Is(nID)) {
        RefreshLCD(false);
        return true;
    }
    if (!m_nWriteTimer.Is(nID))
        return false;
    // After a failure the rest waits for the next change of the image.
    if (m_Transfer.WriteOnePacket(m_nPacketWait))
        m_nWriteTimer.Start(NEXT_PACKET_DELAY);
    else
        m_nWriteTimer.Stop();
    return true;
}

void _LCDScreen::Clear(int nPacketWait)
{
    m_nPacketWait = nPacketWait;
    m_pDesc->Content() = {};
    RawDrawLCD(true);
}

void _LCDScreen::ShowFarewell()
{
    PaintLCDType(LCD_TYPE_FORMAT, ToParam("text-mid=VOIP-PHONE"));
    RefreshLCD(true);
}

void _LCDScreen::SetIcons(unsigned nIcons)
{
    if (!m_pDesc->Layout().bIcons)
        return;
    m_pDesc->Content().nIcons = m_nIcons = nIcons;
    RefreshLCD(false);
}

void _LCDScreen::PaintLCDType(LCD_TYPE nType, LPARAM data)
{
    m_nRefreshTimer.Stop();
    m_dwStartTime = WrappingNow();
    m_nType = nType;
    m_pDesc->Content() = {.nIcons = m_nIcons};

    switch (nType) {
    case LCD_TYPE_TEXT_RIGHT: m_pDesc->SetMainText(TextIn(data), TextAlign::Right); break;
    case LCD_TYPE_TEXT_LEFT: m_pDesc->SetMainText(TextIn(data), TextAlign::Left); break;
    case LCD_TYPE_TEXT_CENTER: m_pDesc->SetMainText(TextIn(data), TextAlign::Center); break;
    case LCD_TYPE_TALK_TIME: m_dwStartTime -= static_cast<std::uint32_t>(data); break;
    case LCD_TYPE_FORMAT: m_pDesc->TextScanf(TextIn(data)); break;
    default: break;
    }
    if (nType != LCD_TYPE_FORMAT)
        m_nRefreshTimer.Start(REFRESH_PERIOD);
    RefreshLCD(false);
}

void _LCDScreen::RefreshLCD(bool bForce)
{
    if (m_nType < LCD_TYPE_FORMAT) {
        const LocalTime now = etlLocalTime();
        UpdateClock(now);
        UpdateMainText(now);
    }
    RawDrawLCD(bForce);
}

void _LCDScreen::UpdateClock(const LocalTime& now)
{
    m_pDesc->SetTimeInfo(now.tm_mon + 1, now.tm_mday, now.tm_wday, now.tm_hour, now.tm_min, now.tm_sec);
    m_pDesc->Content().bDate = true;
    m_pDesc->Content().bColon = IsBlinkOn(now.nMillisecond);
}

void _LCDScreen::UpdateMainText(const LocalTime& now)
{
    const std::uint32_t nElapsed = WrappingNow() - m_dwStartTime;
    const LcdLayout& layout = m_pDesc->Layout();
    const int nStep = static_cast<int>(nElapsed / ARROW_STEP % layout.nTextWidth);

    switch (m_nType) {
    case LCD_TYPE_CLOCK:
        m_pDesc->SetMainText(_chTempString<char>("%d", TM_BASE_YEAR + now.tm_year).c_str(),
                             TextAlign::Center);
        break;
    case LCD_TYPE_CURSOR: m_pDesc->SetMainText(IsBlinkOn(nElapsed) ? "_" : " ", TextAlign::Right); break;
    case LCD_TYPE_TALK_TIME:
        m_pDesc->SetMainText(
            _chTempString<char>("%4u-%.2u", nElapsed / MINUTE, nElapsed % MINUTE / SECOND).c_str(),
            TextAlign::Right);
        break;
    case LCD_TYPE_ANIM_RIGHT: ShowArrows('>', nStep); break;
    case LCD_TYPE_ANIM_LEFT: ShowArrows('<', 2 * layout.nTextWidth - layout.nArrowCount - nStep); break;
    default: break;
    }
}

// Arrows that leave the glass on one side come in again on the other.
void _LCDScreen::ShowArrows(char cArrow, int nFirst)
{
    const LcdLayout& layout = m_pDesc->Layout();
    auto& text = m_pDesc->Content().text;
    text.fill(' ');
    for (int nArrow = 0; nArrow < layout.nArrowCount; ++nArrow)
        text[(nFirst + nArrow) % layout.nTextWidth] = cArrow;
}

void _LCDScreen::RawDrawLCD(bool bForce)
{
    if (!m_Transfer.Update(m_pDesc->BuildToBuffer().Bytes(), bForce))
        return;
    if (bForce)
        m_Transfer.WriteAll(m_nPacketWait);
    else
        m_nWriteTimer.Start(FIRST_PACKET_DELAY);
}

}  // namespace velbrin
