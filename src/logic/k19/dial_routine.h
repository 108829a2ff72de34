/*
 * Declares the dialling screen for a lifted handset or hands-free use, whose key handlers share
 * the text, the key repeat and the dial tone. Hanging up frees it, and the hook that runs before
 * freeing silences the tone.
 */
#pragma once

#include "logic/k19/base_routine.h"
#include "logic/steps/key_repeat.h"

namespace velbrin {

// Dialling with the handset lifted or hands-free: a dial tone until the first key.
class _DP_DialRoutine : public _DP_BaseRoutine {
public:
    explicit _DP_DialRoutine(K19_Phone& phone) : _DP_BaseRoutine(phone, "_DP_DialRoutine") {}

private:
    void AfterRoutinePopup() override;
    void BeforeRoutineFree() override { SetDialTone(false); }
    // This screen keeps no suggestion state, so the edited argument is fixed at true.
    void OnRedrawScreen() override { DrawDialText(m_strDial, true, LCD_TYPE_CURSOR); }
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_FuncKeyRelease(unsigned char /*key*/, int& /*bHandled*/) override { m_Repeat.OnRelease(); }
    void On_Hangup(int& /*bHandled*/) override { FreeRoutine(true); }

    void Erase();
    void SetDialTone(bool bOn) { Control(CMD_DEV_DIAL_TONE, bOn ? DIAL_TONE_ON : DIAL_TONE_OFF); }

    DialText m_strDial;
    KeyRepeat m_Repeat{*this, m_Phone, KeyRepeat::WHEN_DIALLING, KEY_REPEATED};
};

}  // namespace velbrin
