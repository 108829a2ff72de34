// The stack of a phone's routines. It is a row of roots, each with at most one chain of children on it:
//
//     dial            volume
//      |                |
//     idle (home)     call 1     call 2     message
//
// The top of one chain has the focus, and gets the phone's messages. The home routine is never freed;
// a root that carries a call is a call routine.
#pragma once

#include "foundation/message_window.h"
#include "logic/framework/routine.h"

#include <memory>

namespace velbrin {

class _RoutineManger {
public:
    using RoutineList = chObjList<std::unique_ptr<_Base_Routine>, 16>;
    enum class Direction { Previous, Next };

    explicit _RoutineManger(uCWindow& window);

    // Null before the phone is opened, and after it is closed or lost.
    _Base_Routine* CurrentRoutine() const { return m_pCurRoutine; }
    _Base_Routine* HomeRoutine() const { return m_pHomeRoutine; }

    // In the order in which they were pushed.
    const RoutineList& LiveRoutines() const { return m_listLiveRoutines; }

    // Without bFocus the routine is only told of its push, and the focus stays where it is.
    void PopupAsRootRoutine(std::unique_ptr<_Base_Routine> pRoutine, _CallInfo* pCall = nullptr,
                            bool bFocus = true);

    // On top of the focused routine or, if that frees itself on losing the focus, of its successor.
    void PopupAsChildRoutine(std::unique_ptr<_Base_Routine> pRoutine);

    // The nearest other root, going round from the focused chain, that carries a call or (bCall false)
    // does not. Null when there is none.
    _Base_Routine* GetNextRootRoutine(bool bCall) { return FindRoot(Direction::Next, bCall); }
    _Base_Routine* GetPrevRootRoutine(bool bCall) { return FindRoot(Direction::Previous, bCall); }

    // Moves the focus to the top of that root's chain, if there is one.
    void RepointRootRoutine(Direction direction, bool bCall);

    // Frees every root that matches, oldest first and each after its children, without focus events.
    // The home routine is never among them.
    void FreeRoots(const std::function<bool(const _Base_Routine&)>& matches);

protected:
    ~_RoutineManger() = default;

    // Deletes freed routines, fans timers out to all live ones, and gives the rest to the focused one.
    bool ProcessRoutineMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam);

    // It has the focus from the start, and gets no event for that.
    void SetHomeRoutine(std::unique_ptr<_Base_Routine> pRoutine);

    // Deletes every routine at once, without a word to any.
    void TerminateAllRoutine();

private:
    friend class _Base_Routine;

    _Base_Routine& AddLive(std::unique_ptr<_Base_Routine> pRoutine);
    void Enter(_Base_Routine& routine);
    void Retire(_Base_Routine& routine, bool bFocusNext);
    _Base_Routine* FindRoot(Direction direction, bool bCall);
    _Base_Routine* SuccessorOf(const _Base_Routine& current);

    uCWindow& m_Window;
    unsigned m_nFreeRoutineMsg;  // ROUTINE_FREE_MSG; wParam: the dead routine to delete
    RoutineList m_listLiveRoutines;
    RoutineList m_listDeadRoutines;
    _Base_Routine* m_pCurRoutine = nullptr;
    _Base_Routine* m_pHomeRoutine = nullptr;
};

}  // namespace velbrin
