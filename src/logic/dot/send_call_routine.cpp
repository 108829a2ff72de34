#include "logic/dot/send_call_routine.h"

#include "voip/notification.h"

namespace velbrin {
namespace {

constexpr unsigned GIVE_UP_TIME = 3000;  // milliseconds

}  // namespace

void _Dot_SendCallRoutine::AfterRoutinePopup()
{
    Voip().Call(m_strCallText);
    m_nGiveUpTimer.Start(GIVE_UP_TIME);
}

void _Dot_SendCallRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    if (key == KEY_END)
        FreeRoutine(true);
    else
        bHandled = 0;
}

void _Dot_SendCallRoutine::On_SkypeTextNotify(const char* szText)
{
    if (const auto call = ReadCallText(szText); call && call->IsStatus()) {
        if (etlEquals(call->strValue, "ROUTING"))
            OnRouting();
        else
            FreeRoutine(true);
    } else if (ReadErrorNumber(szText)) {
        const bool bMessageFollows = ReadCallError(szText).has_value();
        FreeRoutine(!bMessageFollows);
    }
}

void _Dot_SendCallRoutine::OnRouting()
{
    m_nGiveUpTimer.Stop();
    StartAnimation();
}

void _Dot_SendCallRoutine::OnAnimationTick()
{
    m_nFrame = (m_nFrame + 1) % CONNECTING_FRAMES;
    Redraw();
}

void _Dot_SendCallRoutine::On_DrawScreen(dotBitmap& screen)
{
    DrawIconRow(screen, Font(), RowRect(0), PICTURE_CALL_OUT, m_strCallText, false);
    DrawSubImage(screen, PICTURE_CONNECTING, BODY_RECT, CONNECTING_FRAMES, m_nFrame);
}

}  // namespace velbrin
