#pragma once

#include "logic/k19/base_routine.h"

namespace velbrin {

// An error, or the end of the last call: for a few seconds with the handset down, else until it is put down.
// It does not keep the handset from answering a call that rings behind it.
class _DP_MessageRoutine : public _DP_BaseRoutine {
public:
    _DP_MessageRoutine(K19_Phone& phone, const char* szText)
        : _DP_BaseRoutine(phone, "_DP_MessageRoutine"), m_strText(szText)
    {
    }

private:
    void AfterRoutinePopup() override;
    void BeforeRoutineFree() override { Control(CMD_DEV_DIAL_TONE, DIAL_TONE_OFF); }
    void On_FocusEvent(bool bFocused) override { RedrawOrGiveWay(bFocused); }
    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override;
    void On_Hangup(int& /*bHandled*/) override { FreeRoutine(true); }
    void OnRedrawScreen() override { Draw(LCD_TYPE_TEXT_RIGHT, m_strText); }

    _chTString<char> m_strText;
    RoutineTimer m_uCloseTimer{*this, [this] { FreeRoutine(true); }};
};

}  // namespace velbrin
