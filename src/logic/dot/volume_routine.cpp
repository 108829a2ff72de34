#include "logic/dot/volume_routine.h"

namespace velbrin {
namespace {

constexpr CRect TITLE_RECT{0, 0, 104, 12};
constexpr CRect VALUE_RECT{0, 16, 104, 28};
constexpr CRect ERROR_RECT{0, 24, 104, 48};
constexpr CRect BAR_RECT{4, 30, 100, 42};

// The stored volume can be any number.
void DrawBar(dotBitmap& screen, long long nVolume)
{
    const auto nFilled = std::clamp<long long>(BAR_RECT.Width() * nVolume / 100, 0, DOT_SCREEN_WIDTH);
    screen.DrawRectFrame(BAR_RECT);
    screen.FillRect(
        {BAR_RECT.left, BAR_RECT.top, BAR_RECT.left + static_cast<int>(nFilled), BAR_RECT.bottom});
}

}  // namespace

void _Dot_VolumeRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    case KEY_UP: m_Volume.Step(+SpeakerVolume::KEY_STEP); break;
    case KEY_DOWN: m_Volume.Step(-SpeakerVolume::KEY_STEP); break;
    case KEY_SEND:
    case KEY_END: FreeRoutine(true); return;
    default: bHandled = 0;
    }
    StayOpen();
}

void _Dot_VolumeRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    m_Volume.StepByDigit(digit);
    StayOpen();
}

void _Dot_VolumeRoutine::StayOpen()
{
    m_nCloseTimer.Start(SCREEN_SHOW_TIME);
    Redraw();
}

void _Dot_VolumeRoutine::On_DrawScreen(dotBitmap& screen)
{
    DrawTextLine(screen, Font(), TITLE_RECT, "Volume", ALIGN_CENTER);
    if (m_Volume.IsError()) {
        DrawTextLine(screen, Font(), ERROR_RECT, "Audio Error", ALIGN_CENTER);
        return;
    }
    DrawTextLine(screen, Font(), VALUE_RECT, _chTempString<char>("%d%%", m_Volume.Value()), ALIGN_CENTER);
    DrawBar(screen, m_Volume.Value());
}

}  // namespace velbrin
