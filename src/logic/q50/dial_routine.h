#pragma once

#include "logic/q50/base_routine.h"
#include "logic/steps/key_repeat.h"

namespace velbrin {

// Collects a number, or drives the client's own lists. It stays until the call's screen replaces it.
class _HP_DialRoutine : public _HP_BaseRoutine {
public:
    _HP_DialRoutine(RoutinePhone& phone, DialText text)
        : _HP_BaseRoutine(phone, "_HP_DialRoutine"), m_strDial(std::move(text))
    {
    }

private:
    void OnRedrawScreen() override { DrawDialText(m_strDial, m_bEdited); }
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_FuncKeyRelease(unsigned char /*key*/, int& /*bHandled*/) override { m_Repeat.OnRelease(); }

    void Erase();

    DialText m_strDial;
    bool m_bEdited = false;  // until the first key the text is a suggestion, which typing replaces
    KeyRepeat m_Repeat{*this, m_Phone, KeyRepeat::WHEN_DIALLING};
};

}  // namespace velbrin
