#pragma once

#include "logic/k19/base_routine.h"
#include "logic/steps/key_repeat.h"

namespace velbrin {

// Dialling with the handset down: collects a number, or drives the client's own lists. Left alone, it closes.
class _DP_SkypeBrowseRoutine : public _DP_YieldingRoutine {
public:
    explicit _DP_SkypeBrowseRoutine(K19_Phone& phone, DialText text = {})
        : _DP_YieldingRoutine(phone, "_DP_SkypeBrowseRoutine"), m_strDial(std::move(text))
    {
    }

private:
    void AfterRoutinePopup() override;
    void OnRedrawScreen() override { DrawDialText(m_strDial, m_bEdited); }
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_FuncKeyRelease(unsigned char /*key*/, int& /*bHandled*/) override { m_Repeat.OnRelease(); }

    void Erase();
    void LeaveToIdleScreen(unsigned char key);

    DialText m_strDial;
    bool m_bEdited = false;  // until the first digit the text is a suggestion, which typing replaces
    KeyRepeat m_Repeat{*this, m_Phone, KeyRepeat::WHEN_DIALLING, KEY_REPEATED};
    RoutineTimer m_uCloseTimer{*this, [this] { FreeRoutine(true); }};
};

}  // namespace velbrin
