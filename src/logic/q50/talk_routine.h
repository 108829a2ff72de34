#pragma once

#include "logic/q50/base_routine.h"
#include "logic/steps/call_steps.h"

namespace velbrin {

// One live call, from its first ring to its end.
class _HP_TalkRoutine : public _HP_BaseRoutine {
public:
    _HP_TalkRoutine(RoutinePhone& phone, const _CallInfo& call)
        : _HP_BaseRoutine(phone, "_HP_TalkRoutine"), m_pCall(&call)
    {
    }

private:
    void AfterRoutinePopup() override { On_CallStaChange(m_pCall->nStatus); }
    void BeforeRoutineFree() override { m_Ringer.PlayRing(false); }
    void On_FocusEvent(bool bFocused) override;
    void On_CallStaChange(CALL_STA nStatus) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& /*bHandled*/) override { m_Conversation.OnDigit(*m_pCall, digit); }
    void On_SkypeTextNotify(const char* szText) override { m_Conversation.OnText(szText); }
    void OnRedrawScreen() override;

    const _CallInfo* m_pCall;
    CallRinger m_Ringer{m_Phone};
    Conversation m_Conversation{*this, Voip()};
};

}  // namespace velbrin
