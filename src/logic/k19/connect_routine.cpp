/*
 * Shows how an outgoing call progresses and lets the user end it or move to another call. A status
 * change goes through the base class before the redraw.
 */
#include "logic/k19/connect_routine.h"

namespace velbrin {

void _DP_ConnectRoutine::On_CallStaChange(CALL_STA nStatus)
{
    _DP_TalkBaseRoutine::On_CallStaChange(nStatus);
    Redraw();
}

void _DP_ConnectRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    switch (key) {
    case KEY_RELEASE: Voip().Finish(Call()); break;
    case KEY_IN:
    case KEY_CONTACTS: FocusNextCall(); break;
    default: bHandled = 0;
    }
}

void _DP_ConnectRoutine::OnRedrawScreen()
{
    if (Call().nStatus == CALL_STA_ROUTING)
        Draw(LCD_TYPE_ANIM_RIGHT);
    else if (Call().nStatus == CALL_STA_REMOTE_RINGING)
        Draw(LCD_TYPE_ANIM_LEFT);
    else if (!IsLive(Call().nStatus))
        Draw(LCD_TYPE_TEXT_RIGHT, "FINISHED");
}

}  // namespace velbrin
