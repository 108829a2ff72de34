#pragma once

#include "logic/q50/base_routine.h"

namespace velbrin {

// Shows a text for a few seconds, or until any key.
class _HP_MessageRoutine : public _HP_BaseRoutine {
public:
    _HP_MessageRoutine(RoutinePhone& phone, const char* szText)
        : _HP_BaseRoutine(phone, "_HP_MessageRoutine"), m_strText(szText)
    {
    }

private:
    void AfterRoutinePopup() override { m_uCloseTimer.Start(SCREEN_SHOW_TIME); }
    void On_FuncKeyPress(unsigned char /*key*/, int& /*bHandled*/) override { FreeRoutine(true); }
    void On_DigitKeyPress(char /*digit*/, int& /*bHandled*/) override { FreeRoutine(true); }
    void OnRedrawScreen() override { Draw(LCD_TYPE_TEXT_RIGHT, m_strText); }

    _chTString<char> m_strText;
    RoutineTimer m_uCloseTimer{*this, [this] { FreeRoutine(true); }};
};

}  // namespace velbrin
