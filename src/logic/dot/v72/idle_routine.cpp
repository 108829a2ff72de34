#include "logic/dot/v72/idle_routine.h"

#include "logic/steps/setting_steps.h"

namespace velbrin {
namespace {

// Milliseconds.
constexpr unsigned BATTERY_TICK = 10'000;
constexpr unsigned CHARGE_TICK = 300;

constexpr int BATTERY_FULL = 5;
constexpr CRect BATTERY_RECT{97, 1, 104, 15};

}  // namespace

void _DotV_IdleRoutine::AfterRoutinePopup()
{
    m_V72.LightUp();
    Control(CMD_DEV_SET_SPEAKER, m_V72.m_bSpeaker);
    m_nClockTimer.Start(CLOCK_TICK);
    m_nBatteryTimer.Start(BATTERY_TICK);
    ReadBattery();
    Redraw();
}

void _DotV_IdleRoutine::EnterStandby()
{
    Control(CMD_DEV_SET_SPEAKER, m_V72.m_bSpeaker);
    m_V72.LightUp();
}

void _DotV_IdleRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    if (key == KEY_SWITCH)
        bHandled = 0;
    else
        _DotV_BaseRoutine::On_FuncKeyPress(key, bHandled);
}

void _DotV_IdleRoutine::On_DigitKeyPress(char digit, int& bHandled)
{
    if (digit == '#')
        m_Phone.PostKey(KEY_RING);
    else
        _DotV_BaseRoutine::On_DigitKeyPress(digit, bHandled);
}

void _DotV_IdleRoutine::On_HandFreeEvent(int& /*bHandled*/)
{
    ReversalSpeaker(m_Phone);
    m_V72.m_bSpeaker = Settings().bPhoneAsSpeaker != 0;
}

bool _DotV_IdleRoutine::IsCharging() const
{
    return m_V72.m_bDocked && m_nBatteryLevel < BATTERY_FULL;
}

void _DotV_IdleRoutine::OnClockTick()
{
    if (IsCharging())
        m_nChargeFrame = (m_nChargeFrame + 1) % BATTERY_FRAMES;
    m_nClockTimer.Start(IsCharging() ? CHARGE_TICK : CLOCK_TICK);
    Redraw();
}

void _DotV_IdleRoutine::DrawStandby(dotBitmap& screen)
{
    DrawClockAndLogo(screen);
    DrawSubImage(screen, PICTURE_BATTERY, BATTERY_RECT, BATTERY_FRAMES,
                 IsCharging() ? m_nChargeFrame : m_nBatteryLevel);
}

}  // namespace velbrin
