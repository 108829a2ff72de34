/*
 * Declares the screen of an outgoing call, which takes the audio as soon as it is pushed and draws
 * itself anew at each status change.
 */
#pragma once

#include "logic/k19/talk_base_routine.h"

namespace velbrin {

// An outgoing call, until it is answered.
class _DP_ConnectRoutine : public _DP_TalkBaseRoutine {
public:
    explicit _DP_ConnectRoutine(K19_Phone& phone) : _DP_TalkBaseRoutine(phone, "_DP_ConnectRoutine") {}

private:
    void AfterRoutinePopup() override { TakeAudio(); }
    void On_CallStaChange(CALL_STA nStatus) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void OnRedrawScreen() override;
};

}  // namespace velbrin
