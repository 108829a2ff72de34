/*
 * Keeps the phone's routines in two owning lists, live and dead, and passes window messages to
 * them. A push puts a routine on the live list, and raw parent and child pointers link it into a
 * chain. Retire moves it to the dead list and posts a message, and ProcessRoutineMessage deletes
 * it when that message arrives, so a routine can free itself inside its own handler and still
 * return from it. SetHomeRoutine has to come before any push that takes the focus, since those
 * first tell the current routine that it is losing it.
 */
#include "logic/framework/routine_manger.h"

#include "foundation/atom_helper.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

_RoutineManger::RoutineList::iterator PositionIn(_RoutineManger::RoutineList& list,
                                                 const _Base_Routine* pRoutine)
{
    return std::find_if(list.begin(), list.end(),
                        [=](const auto& pListed) { return pListed.get() == pRoutine; });
}

_Base_Routine* TopOf(_Base_Routine* pRoutine)
{
    // Null in gives null out, which SuccessorOf needs when no other root is left.
    while (pRoutine && pRoutine->Child())
        pRoutine = pRoutine->Child();
    return pRoutine;
}

_Base_Routine* RootOf(_Base_Routine* pRoutine)
{
    while (pRoutine && pRoutine->Parent())
        pRoutine = pRoutine->Parent();
    return pRoutine;
}

}  // namespace

_RoutineManger::_RoutineManger(uCWindow& window)
    : m_Window(window), m_nFreeRoutineMsg(_ATOMHelper.RegisterMessage("_uMsgFreeRoutine_"))
{
}

bool _RoutineManger::ProcessRoutineMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == m_nFreeRoutineMsg) {
        // The pointer is only compared, never followed, so a message that arrives after
        // TerminateAllRoutine has emptied the list matches nothing.
        m_listDeadRoutines.remove_if([=](const auto& pDead) { return ToParam(pDead.get()) == wParam; });
        return true;
    }
    if (uMsg == WM_TIMER) {
        for (const auto& pRoutine : m_listLiveRoutines) {
            // A routine must clear bHandled to let the timer go on to the next. The walk stops at
            // the first that keeps it, so the iterator is not used again after that handler has
            // pushed or freed routines.
            int bHandled = 1;
            pRoutine->On_RoutineTimer(static_cast<unsigned>(wParam), bHandled);
            if (bHandled)
                return true;
        }
    }
    return m_pCurRoutine && m_pCurRoutine->ProcessWindowMessage(uMsg, wParam, lParam);
}

void _RoutineManger::SetHomeRoutine(std::unique_ptr<_Base_Routine> pRoutine)
{
    m_pHomeRoutine = m_pCurRoutine = &AddLive(std::move(pRoutine));
    m_pHomeRoutine->AfterRoutinePopup();
}

void _RoutineManger::PopupAsRootRoutine(std::unique_ptr<_Base_Routine> pRoutine, _CallInfo* pCall,
                                        bool bFocus)
{
    _Base_Routine& routine = AddLive(std::move(pRoutine));
    // Set before the routine's first callback, so the call is in place when AfterRoutinePopup
    // runs.
    routine.m_pData = pCall;
    if (bFocus) {
        m_pCurRoutine->On_FocusEvent(false);
        Enter(routine);
    } else {
        routine.AfterRoutinePopup();
    }
}

void _RoutineManger::PopupAsChildRoutine(std::unique_ptr<_Base_Routine> pRoutine)
{
    m_pCurRoutine->On_FocusEvent(false);
    _Base_Routine& routine = AddLive(std::move(pRoutine));
    // Read only after the focus event: a routine that frees itself there has already been replaced
    // by its successor in m_pCurRoutine.
    routine.m_pParent = m_pCurRoutine;
    m_pCurRoutine->m_pChild = &routine;
    Enter(routine);
}

_Base_Routine& _RoutineManger::AddLive(std::unique_ptr<_Base_Routine> pRoutine)
{
    etlTrace("Routine Pop { %s", pRoutine->Name());
    return **m_listLiveRoutines.push_back(std::move(pRoutine));
}

void _RoutineManger::Enter(_Base_Routine& routine)
{
    m_pCurRoutine = &routine;
    routine.AfterRoutinePopup();
    // AfterRoutinePopup may free the routine or push another. The focus is then elsewhere, and
    // this one must not be told that it has it.
    if (m_pCurRoutine == &routine)
        routine.On_FocusEvent(true);
}

// The routine is off the live list before the focus event, whose handler may free further routines.
void _RoutineManger::Retire(_Base_Routine& routine, bool bFocusNext)
{
    const bool bWasCurrent = m_pCurRoutine == &routine;
    // The successor is looked up while the routine is still listed and linked, because FindRoot
    // starts from its place in the list.
    if (bWasCurrent)
        m_pCurRoutine = SuccessorOf(routine);
    // Closes the gap in the chain: with A, B and C stacked, freeing B makes C the child of A.
    // Freeing A instead makes B a root.
    if (routine.m_pParent)
        routine.m_pParent->m_pChild = routine.m_pChild;
    if (routine.m_pChild)
        routine.m_pChild->m_pParent = routine.m_pParent;
    routine.m_pParent = routine.m_pChild = nullptr;
    m_listDeadRoutines.push_back(m_listLiveRoutines.take(PositionIn(m_listLiveRoutines, &routine)));

    if (bWasCurrent && bFocusNext && m_pCurRoutine)
        m_pCurRoutine->On_FocusEvent(true);
    // Posted rather than sent, so the deletion waits until the handler that is running now has
    // returned.
    m_Window.PostMessage(m_nFreeRoutineMsg, ToParam(&routine), ToParam(routine.Name()));
}

_Base_Routine* _RoutineManger::SuccessorOf(const _Base_Routine& current)
{
    // The parent comes first, then a root with a call, then one without. With the roots home, call
    // 1, call 2 and message, freeing call 2 goes round past message and home to the top of call 1.
    if (current.Parent())
        return current.Parent();
    _Base_Routine* pCall = GetNextRootRoutine(true);
    return TopOf(pCall ? pCall : GetNextRootRoutine(false));
}

_Base_Routine* _RoutineManger::FindRoot(Direction direction, bool bCall)
{
    // The walk ends on coming back to the focused chain's own root, so that root is never the
    // answer.
    const auto start = PositionIn(m_listLiveRoutines, RootOf(m_pCurRoutine));
    // The list is a ring, in which the end is one more position.
    for (auto position = start; (direction == Direction::Next ? ++position : --position) != start;) {
        if (position == m_listLiveRoutines.end())
            continue;
        if (!(*position)->Parent() && ((*position)->CallData() != nullptr) == bCall)
            return position->get();
    }
    return nullptr;
}

void _RoutineManger::RepointRootRoutine(Direction direction, bool bCall)
{
    _Base_Routine* pRoot = FindRoot(direction, bCall);
    if (!pRoot)
        return;
    m_pCurRoutine->On_FocusEvent(false);
    // Overrides any successor that was chosen if the old routine freed itself in the focus event.
    m_pCurRoutine = TopOf(pRoot);
    m_pCurRoutine->On_FocusEvent(true);
}

void _RoutineManger::FreeRoots(const std::function<bool(const _Base_Routine&)>& matches)
{
    // Each pass searches from the beginning, because freeing a root and its children changes the
    // list under any iterator.
    for (;;) {
        const auto root =
            std::find_if(m_listLiveRoutines.begin(), m_listLiveRoutines.end(), [&](const auto& pRoutine) {
                return pRoutine.get() != m_pHomeRoutine && !pRoutine->Parent() && matches(*pRoutine);
            });
        if (root == m_listLiveRoutines.end())
            return;
        _Base_Routine& routine = **root;
        routine.FreeChildrenRoutine(false);
        routine.FreeRoutine(false);
    }
}

void _RoutineManger::TerminateAllRoutine()
{
    // Cleared before the routines are deleted, so nothing reached from a destructor finds a
    // current or home routine.
    m_pCurRoutine = m_pHomeRoutine = nullptr;
    m_listDeadRoutines.clear();
    m_listLiveRoutines.clear();
}

}  // namespace velbrin
