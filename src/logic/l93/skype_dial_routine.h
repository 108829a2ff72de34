#pragma once

#include "logic/l93/base_routine.h"

namespace velbrin {

// Gives a dial tone and collects digits; '#' calls them. It stays until the call's own state replaces it.
class _Box_SkypeDialRoutine : public _Box_BaseRoutine {
public:
    explicit _Box_SkypeDialRoutine(L93_Phone& box) : _Box_BaseRoutine(box, "_Box_SkypeDialRoutine") {}

private:
    void AfterRoutinePopup() override { Voip().PopUpForDialling(); }
    void BeforeRoutineFree() override { Control(CMD_DEV_DIAL_TONE, DIAL_TONE_OFF); }
    void On_FocusEvent(bool bFocused) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_Hangup(int& bHandled) override;

    void Dial();
    void LeaveDialMode();

    _chTString<char> m_strDial;
};

}  // namespace velbrin
