#pragma once

#include "logic/l93/base_routine.h"

namespace velbrin {

// The telephone rests on the side that bBoxDefaultPSTN names.
class _Box_IdleRoutine : public _Box_BaseRoutine {
public:
    explicit _Box_IdleRoutine(L93_Phone& box) : _Box_BaseRoutine(box, "_Box_IdleRoutine") {}

    // For its first moments the state leaves the relays alone: the box may yet report a lifted telephone.
    bool IsSettling() const { return m_uSettleTimer.IsRunning(); }

private:
    void AfterRoutinePopup() override;
    void On_FocusEvent(bool bFocused) override;
    void On_Offhook(int& bHandled) override;
    void On_PSTNRing(bool bRinging, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;

    void OnSettled();

    RoutineTimer m_uSettleTimer{*this, [this] { OnSettled(); }};
};

}  // namespace velbrin
