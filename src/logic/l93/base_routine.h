#pragma once

#include "logic/l93/l93_phone.h"

namespace velbrin {

// A state of the gateway box. It hears of the telephone's hook and digits, and of the line's ring.
class _Box_BaseRoutine : public _Base_Routine {
public:
    _Box_BaseRoutine(L93_Phone& box, const char* szName) : _Base_Routine(box, szName), m_Box(box) {}

protected:
    // The box's m_bOffhook is already up to date.
    virtual void On_Offhook(int& bHandled) { bHandled = 0; }
    virtual void On_Hangup(int& bHandled) { bHandled = 0; }

    // At the start and at the end of each burst.
    virtual void On_PSTNRing(bool /*bRinging*/, int& bHandled) { bHandled = 0; }

    // Whether all that was dialled is the command that changes between the line and VoIP. The setting is
    // compared with its line end, so only a value from the file can match.
    bool IsTurnCommand(const char* szDialled) const;

    L93_Phone& m_Box;

private:
    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) final;
};

}  // namespace velbrin
