#include "logic/dot/ring_select_routine.h"

#include "logic/steps/setting_steps.h"

namespace velbrin {
namespace {

constexpr double PAUSE_TIME = 50;  // milliseconds

}  // namespace

void _Dot_RingSelectRoutine::Pause()
{
    etlSleep(PAUSE_TIME);
}

void _Dot_RingSelectRoutine::AfterRoutinePopup()
{
    Pause();
    Preview();
    m_nCloseTimer.Start(SCREEN_SHOW_TIME);
}

void _Dot_RingSelectRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    Pause();
    switch (key) {
    case KEY_UP:
    case KEY_RING:
        ChooseNextRing(m_Phone.Host());
        Preview();
        break;
    case KEY_DOWN:
        ChoosePreviousRing(m_Phone.Host());
        Preview();
        break;
    case KEY_SEND:
    case KEY_END: FreeRoutine(true); return;
    default: bHandled = 0;
    }
    m_nCloseTimer.Start(SCREEN_SHOW_TIME);
    Redraw();
}

void _Dot_RingSelectRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    Pause();
    ChooseRingByDigit(m_Phone.Host(), digit);
    Preview();
    m_nCloseTimer.Start(SCREEN_SHOW_TIME);
    Redraw();
}

void _Dot_RingSelectRoutine::On_DrawScreen(dotBitmap& screen)
{
    DrawPicture(screen, PICTURE_RING_STYLE, RowRect(0));
    DrawTextLine(screen, Font(), BODY_RECT, _chTempString<char>("%d", Settings().iRingIndex), ALIGN_CENTER);
}

}  // namespace velbrin
