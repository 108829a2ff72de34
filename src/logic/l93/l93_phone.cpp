#include "logic/l93/l93_phone.h"

#include "foundation/clock.h"
#include "foundation/trace.h"
#include "logic/l93/call_routines.h"
#include "logic/l93/idle_routine.h"
#include "logic/l93/message_routine.h"
#include "logic/l93/skype_dial_routine.h"

namespace velbrin {
namespace {

// Milliseconds between allowing calls on the line and connecting the telephone to it.
constexpr double PAUSE_BEFORE_PSTN = 200;
constexpr double PAUSE_AFTER_REFUSING = 1100;

std::unique_ptr<_Base_Routine> CallRoutineFor(L93_Phone& box, _CallInfo& call)
{
    switch (call.nStatus) {
    case CALL_STA_RINGING: return std::make_unique<_Box_RingingRoutine>(box, call);
    case CALL_STA_ROUTING:
    case CALL_STA_REMOTE_RINGING: return std::make_unique<_Box_ConnectRoutine>(box, call);
    default: return std::make_unique<_Box_TalkRoutine>(box, call);
    }
}

}  // namespace

void L93_Phone::_AfterPhoneOpen()
{
    OpenHome(std::make_unique<_Box_IdleRoutine>(*this));
}

// Without the program it is a plain telephone.
void L93_Phone::_BeforePhoneClose()
{
    TerminateAllRoutine();
    ResetToPSTN(true);
}

void L93_Phone::TurnToPSTN(bool bPSTN)
{
    const bool bRefusing = Host().Settings().bRefusePSTNWhenSkypeTalking;
    if (bPSTN) {
        RefusePSTN(false);
        etlSleep(bRefusing ? PAUSE_AFTER_REFUSING : PAUSE_BEFORE_PSTN);
    }
    SetRelays(bPSTN);
    if (!bPSTN)
        RefusePSTN(bRefusing);
}

void L93_Phone::ResetToPSTN(bool bPSTN)
{
    if (bPSTN)
        RefusePSTN(false);
    SetRelays(bPSTN);
    if (!bPSTN)
        RefusePSTN(false);
}

void L93_Phone::SetRelays(bool bPSTN)
{
    Control(CMD_DEV_BOX_PSTN_RELAY, bPSTN, !bPSTN);
    Control(CMD_DEV_BOX_LINE_PATH, bPSTN, !bPSTN);
    m_bOnPSTN = bPSTN;
}

void L93_Phone::ShowCall(_CallInfo& call)
{
    EndVoipDialling();
    // A box that was just plugged in has yet to say whether somebody is talking on the line.
    const bool bTooEarly =
        call.nStatus == CALL_STA_RINGING && static_cast<_Box_IdleRoutine*>(HomeRoutine())->IsSettling();
    PopupAsRootRoutine(CallRoutineFor(*this, call), &call, !m_bPSTNBusy && !bTooEarly);
}

bool L93_Phone::IsListeningToNothing()
{
    return m_bOffhook && !m_bPSTNBusy && Voip().State().m_listActiveCalls.empty();
}

void L93_Phone::ShowError(CallError /*error*/)
{
    if (!IsListeningToNothing())
        return;
    EndVoipDialling();
    HomeRoutine()->FreeChildrenRoutine(false);
    PopupAsChildRoutine(std::make_unique<_Box_MessageRoutine>(*this));
}

// That state need not be the idle state's child: the turn command puts it on top of a call that is waiting.
void L93_Phone::EndVoipDialling()
{
    if (dynamic_cast<_Box_SkypeDialRoutine*>(CurrentRoutine()))
        CurrentRoutine()->FreeRoutine(false);
}

bool L93_Phone::RefusesRingingCall()
{
    return (m_bPSTNBusy && Host().Settings().bRefuseSkypeWhenPSTNTalking) ||
           RoutinePhone::RefusesRingingCall();
}

void L93_Phone::CloseVoipRoutines()
{
    if (m_bPSTNBusy)
        FreeRoots([](const _Base_Routine& routine) { return routine.CallData() != nullptr; });
    else
        RoutinePhone::CloseVoipRoutines();
}

void L93_Phone::OnDeviceMessage(unsigned /*uMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/, int& bHandled)
{
    etlTrace("L93_Phone::OnDeviceMessage");
    bHandled = 0;
}

}  // namespace velbrin
