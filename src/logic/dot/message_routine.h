#pragma once

#include "logic/dot/base_routine.h"
#include "logic/steps/setting_steps.h"

namespace velbrin {

// Shows a text for a few seconds, or until any key.
class _Dot_MessageRoutine : public _Dot_BaseRoutine {
public:
    _Dot_MessageRoutine(DotPhone& phone, const char* szName, const char* szText)
        : _Dot_BaseRoutine(phone, szName), m_strText(szText)
    {
    }

private:
    void AfterRoutinePopup() override { m_nCloseTimer.Start(SCREEN_SHOW_TIME); }
    void On_FuncKeyPress(unsigned char /*key*/, int& /*bHandled*/) override { FreeRoutine(true); }
    void On_DigitKeyPress(char /*digit*/, int& /*bHandled*/) override { FreeRoutine(true); }

    void On_DrawScreen(dotBitmap& screen) override
    {
        DrawTextLine(screen, Font(), SCREEN_RECT, m_strText, ALIGN_VCENTER);
    }

    _chTString<char> m_strText;
    RoutineTimer m_nCloseTimer{*this, [this] { FreeRoutine(true); }};
};

}  // namespace velbrin
