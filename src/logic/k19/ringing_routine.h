#pragma once

#include "logic/k19/talk_base_routine.h"

namespace velbrin {

// An incoming call, until it is answered. It asks for a melody, which the K19's driver does not play.
class _DP_RingingRoutine : public _DP_TalkBaseRoutine {
public:
    explicit _DP_RingingRoutine(K19_Phone& phone) : _DP_TalkBaseRoutine(phone, "_DP_RingingRoutine") {}

private:
    void AfterRoutinePopup() override;
    void BeforeRoutineFree() override { PlayRing(false); }
    void On_FocusEvent(bool bFocused) override;
    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_Offhook(int& /*bHandled*/) override { m_Phone.SendKey(KEY_SEND); }
    void On_Hangup(int& bHandled) override { bHandled = 0; }
    void OnRedrawScreen() override { DrawCaller(Call()); }

    void PlayRing(bool bOn);
};

}  // namespace velbrin
