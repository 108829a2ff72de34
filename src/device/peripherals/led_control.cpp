/*
 * Turns device commands into lamp states and runs the two timers behind them. A command stops the
 * other modes' timers, arms its own if it has one, then sends the state through Switch. OnTimer
 * later toggles from m_bOn, the state last sent.
 */
#include "device/peripherals/led_control.h"

namespace velbrin {

bool _LEDControl::OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2)
{
    switch (nCommand) {
    case CMD_DEV_BACKLIGHT: SetSteady(p1 != 0); return true;
    case CMD_DEV_BACKLIGHT_TIMED: SetTimed(p1 != 0, NumberIn(p2)); return true;
    case CMD_DEV_LED_BLINK: Blink(NumberIn(p1), NumberIn(p2)); return true;
    default: return false;
    }
}

bool _LEDControl::OnTimer(unsigned nID)
{
    if (m_nOnceTimer.Is(nID)) {
        Switch(!m_bOn);
        // The timer repeats, so without this stop the lamp would go on toggling.
        m_nOnceTimer.Stop();
        return true;
    }
    if (m_nBlinkTimer.Is(nID)) {
        Switch(!m_bOn);
        // After Blink(300, 700), the first tick switches off and arms 700, the next switches on
        // and arms 300.
        m_nBlinkTimer.Start(m_bOn ? m_nOnTime : m_nOffTime);
        return true;
    }
    return false;
}

void _LEDControl::SetSteady(bool bOn)
{
    m_nBlinkTimer.Stop();
    m_nOnceTimer.Stop();
    Switch(bOn);
}

void _LEDControl::SetTimed(bool bOn, unsigned nTime)
{
    m_nBlinkTimer.Stop();
    m_nOnceTimer.Start(nTime);
    Switch(bOn);
}

void _LEDControl::Blink(unsigned nOnTime, unsigned nOffTime)
{
    m_nOnTime = nOnTime;
    m_nOffTime = nOffTime;
    m_nOnceTimer.Stop();
    m_nBlinkTimer.Start(m_nOnTime);
    Switch(true);
}

void _LEDControl::Switch(bool bOn)
{
    m_bOn = bOn;
    m_Host.PhoneInOneByteCommand(m_nOpcode, bOn);
}

}  // namespace velbrin
