#pragma once

#include "logic/dot/base_routine.h"

namespace velbrin {

// Chooses the ring, playing each choice once.
class _Dot_RingSelectRoutine : public _Dot_BaseRoutine {
public:
    using _Dot_BaseRoutine::_Dot_BaseRoutine;

protected:
    // Lets the packets that are under way reach the handset, before opening and before every key.
    virtual void Pause();

    virtual void Preview() { SelectRing(true); }

    // Selecting without playing ends a preview.
    void SelectRing(bool bPlay) { Control(CMD_DEV_SELECT_RING, Settings().iRingIndex, bPlay); }

private:
    void AfterRoutinePopup() override;
    void BeforeRoutineFree() override { SelectRing(false); }
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_DrawScreen(dotBitmap& screen) override;

    RoutineTimer m_nCloseTimer{*this, [this] { FreeRoutine(true); }};
};

}  // namespace velbrin
