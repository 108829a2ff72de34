#include "logic/q50/volume_routine.h"

namespace velbrin {

void _HP_VolumeRoutine::On_FocusEvent(bool bFocused)
{
    if (bFocused)
        Redraw();
    else
        FreeRoutine(false);
}

// Any other key only closes the screen: END does not hang up here.
void _HP_VolumeRoutine::On_FuncKeyPress(unsigned char key, int& /*bHandled*/)
{
    if (StepVolume(m_Volume, key))
        StayOpen();
    else
        FreeRoutine(true);
}

void _HP_VolumeRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    m_Volume.StepByDigit(digit);
    StayOpen();
}

void _HP_VolumeRoutine::StayOpen()
{
    m_uCloseTimer.Start(SCREEN_SHOW_TIME);
    Redraw();
}

}  // namespace velbrin
