// The states in which the telephone is busy on the PSTN line.
#pragma once

#include "logic/l93/base_routine.h"

namespace velbrin {

// Holds m_bPSTNBusy for as long as it lives, which is at most until the handset is put down.
class _Box_PSTNBaseRoutine : public _Box_BaseRoutine {
protected:
    using _Box_BaseRoutine::_Box_BaseRoutine;

    void AfterRoutinePopup() override { m_Box.m_bPSTNBusy = true; }
    void BeforeRoutineFree() override { m_Box.m_bPSTNBusy = false; }
    void On_FocusEvent(bool bFocused) override;
    void On_Hangup(int& /*bHandled*/) override { FreeRoutine(true); }
};

// The handset was already lifted when the box was opened. The relays stay as they were found.
class _Box_UnknowRoutine : public _Box_PSTNBaseRoutine {
public:
    explicit _Box_UnknowRoutine(L93_Phone& box) : _Box_PSTNBaseRoutine(box, "_Box_UnknowRoutine") {}

private:
    void On_FocusEvent(bool /*bFocused*/) override {}
};

// An outgoing call, to its end. The exchange hears the digits itself; this only listens for the turn command.
class _Box_PSTNDialRoutine : public _Box_PSTNBaseRoutine {
public:
    explicit _Box_PSTNDialRoutine(L93_Phone& box) : _Box_PSTNBaseRoutine(box, "_Box_PSTNDialRoutine") {}

private:
    void On_FocusEvent(bool bFocused) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;

    _chTString<char> m_strDial;
};

// The line rings the telephone, until it is answered or the bursts stop coming.
class _Box_PSTNRingRoutine : public _Box_PSTNBaseRoutine {
public:
    explicit _Box_PSTNRingRoutine(L93_Phone& box) : _Box_PSTNBaseRoutine(box, "_Box_PSTNRingRoutine") {}

private:
    void AfterRoutinePopup() override;
    void On_PSTNRing(bool bRinging, int& bHandled) override;
    void On_Offhook(int& bHandled) override;

    RoutineTimer m_uRingTimer{*this, [this] { FreeRoutine(true); }};
};

class _Box_PSTNTalkRoutine : public _Box_PSTNBaseRoutine {
public:
    explicit _Box_PSTNTalkRoutine(L93_Phone& box) : _Box_PSTNBaseRoutine(box, "_Box_PSTNTalkRoutine") {}
};

}  // namespace velbrin
