#pragma once

#include "device/codes.h"
#include "logic/voip_control.h"

#include <functional>

namespace velbrin {

class _Base_Routine;
class RoutinePhone;

// A repeating timer of a routine, on the phone's window. It fires whether or not the routine has the
// focus, and ends with the routine.
class RoutineTimer {
public:
    // With nFixedID 0 each start from a standstill takes a fresh id.
    RoutineTimer(_Base_Routine& owner, std::function<void()> onTick, unsigned nFixedID = 0);
    RoutineTimer(const RoutineTimer&) = delete;
    RoutineTimer& operator=(const RoutineTimer&) = delete;
    ~RoutineTimer();

    // A running timer starts its interval afresh.
    void Start(unsigned nInterval);
    void Stop();
    bool IsRunning() const { return m_nID != 0; }

private:
    friend class _Base_Routine;

    _Base_Routine& m_Owner;
    std::function<void()> m_OnTick;
    unsigned m_nFixedID;
    unsigned m_nID = 0;
};

// One screen or state of a phone; _RoutineManger tells how they are stacked.
//
// Every handler gets bHandled set, and clears it to leave the event to the phone. A routine that frees
// itself stays usable until its handler returns.
class _Base_Routine {
public:
    // The name is that of the class, for the trace.
    _Base_Routine(RoutinePhone& phone, const char* szName) : m_Phone(phone), m_szName(szName) {}
    _Base_Routine(const _Base_Routine&) = delete;
    _Base_Routine& operator=(const _Base_Routine&) = delete;
    virtual ~_Base_Routine() = default;

    const char* Name() const { return m_szName; }
    _CallInfo* CallData() const { return m_pData; }  // null unless it is a call routine
    _Base_Routine* Parent() const { return m_pParent; }
    _Base_Routine* Child() const { return m_pChild; }
    bool IsCurrent() const;

    // Ends the routine; its child, if any, moves down into its place. If it had the focus, that goes to its
    // parent, else to the next call, else to the next other root, and bFocusNext says whether that routine
    // is told. Freeing twice does nothing.
    void FreeRoutine(bool bFocusNext);

    // Frees the chain above, lowest first and without focus events; with bFocus this one then gets one.
    void FreeChildrenRoutine(bool bFocus);

    // Does nothing without the focus.
    void Redraw();

    // Right after the push, before the first focus event.
    virtual void AfterRoutinePopup() {}

    // The first step of FreeRoutine. Not called when the phone deletes all its routines at once.
    virtual void BeforeRoutineFree() {}

    // Redraws on gaining the focus. A routine that is freed is not told that it loses it.
    virtual void On_FocusEvent(bool bFocused);

    // For a call routine, focused or not: the client has reported the status that its record now holds.
    virtual void On_CallStaChange(CALL_STA /*nStatus*/) {}

    // Runs the RoutineTimer that has this id.
    void On_RoutineTimer(unsigned nID, int& bHandled);

    // For the focused routine: turns device events and VoIP texts into the handlers below.
    virtual bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam);

protected:
    // Decodes digit and function keys. A family adds the events of its hardware.
    virtual void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled);

    virtual void On_FuncKeyPress(unsigned char /*key*/, int& bHandled) { bHandled = 0; }
    virtual void On_FuncKeyRelease(unsigned char /*key*/, int& bHandled) { bHandled = 0; }
    virtual void On_DigitKeyPress(char /*digit*/, int& bHandled) { bHandled = 0; }
    virtual void On_DigitKeyRelease(char /*digit*/, int& bHandled) { bHandled = 0; }

    // Only a look: the phone handles every text afterwards.
    virtual void On_SkypeTextNotify(const char* /*szText*/) {}

    // Paints the whole screen. Reach it through Redraw.
    virtual void OnRedrawScreen() {}

    // Of the phone.
    VoipControl& Voip() const;
    PhoneSettings& Settings() const;
    LRESULT Control(unsigned nCommand, WPARAM p1 = 0, LPARAM p2 = 0) const;

    RoutinePhone& m_Phone;

private:
    friend class _RoutineManger;
    friend class RoutineTimer;

    const char* m_szName;
    _CallInfo* m_pData = nullptr;
    _Base_Routine* m_pParent = nullptr;
    _Base_Routine* m_pChild = nullptr;
    bool m_bFreed = false;
    chObjList<RoutineTimer*, 16> m_listTimers;
};

}  // namespace velbrin
