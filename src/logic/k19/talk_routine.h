#pragma once

#include "logic/k19/talk_base_routine.h"

namespace velbrin {

// A call that is in progress or held.
class _DP_TalkRoutine : public _DP_TalkBaseRoutine {
public:
    explicit _DP_TalkRoutine(K19_Phone& phone) : _DP_TalkBaseRoutine(phone, "_DP_TalkRoutine") {}

private:
    void AfterRoutinePopup() override;
    void On_FocusEvent(bool bFocused) override;
    void On_CallStaChange(CALL_STA nStatus) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& /*bHandled*/) override { m_Conversation.OnDigit(Call(), digit); }
    void On_SkypeTextNotify(const char* szText) override { m_Conversation.OnText(szText); }
    void OnRedrawScreen() override { DrawConversation(Call(), m_Conversation); }

    Conversation m_Conversation{*this, Voip()};
};

}  // namespace velbrin
