#pragma once

#include "logic/l93/base_routine.h"

namespace velbrin {

// After a VoIP call has ended or failed: keeps the telephone quiet, and off the line, until it is put down.
class _Box_MessageRoutine : public _Box_BaseRoutine {
public:
    explicit _Box_MessageRoutine(L93_Phone& box) : _Box_BaseRoutine(box, "_Box_MessageRoutine") {}

private:
    void AfterRoutinePopup() override { Voip().HookOn(); }
    void BeforeRoutineFree() override { Control(CMD_DEV_DIAL_TONE, DIAL_TONE_OFF); }
    void On_Hangup(int& /*bHandled*/) override { FreeRoutine(true); }

    void On_FocusEvent(bool bFocused) override
    {
        if (!bFocused)
            return;
        m_Box.TurnToPSTN(false);
        Control(CMD_DEV_DIAL_TONE, DIAL_TONE_MESSAGE);
    }
};

}  // namespace velbrin
