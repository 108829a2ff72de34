#include "logic/framework/routine_phone.h"

#include "voip/messages.h"
#include "voip/notification.h"

namespace velbrin {
namespace {

// Beside the key code, which is the low byte of wParam: the press comes from a routine, not from a finger.
constexpr WPARAM KEY_FROM_ROUTINE = 0x100;

}  // namespace

std::optional<CallError> ReadCallError(const char* szText)
{
    switch (ReadErrorNumber(szText).value_or(0)) {
    case 34:
    case 91:
    case 92: return CallError::InvalidNumber;
    case 35: return CallError::NotConnected;
    case 36: return CallError::NotOnline;
    default: return {};
    }
}

RoutinePhone::RoutinePhone(PhoneHost& host)
    : _RoutineManger(static_cast<uCWindow&>(*this)), m_Host(host), m_Voip(host)
{
}

RoutinePhone::~RoutinePhone()
{
    TerminateAllRoutine();
}

bool RoutinePhone::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    lResult = 0;
    TrackHeldKey(uMsg, wParam, lParam);
    if (ProcessRoutineMessage(uMsg, wParam, lParam))
        return true;

    if (IsDeviceEvent(uMsg)) {
        int bHandled = 1;
        OnDeviceMessage(uMsg, wParam, lParam, bHandled);
        if (bHandled)
            return true;
    }
    if (uMsg == WM_SKYPE_TEXT_MESSAGE) {
        if (HomeRoutine())
            OnSkypeTextMessage(PointerIn<const char>(wParam), lParam);
        return true;
    }
    return LogicPhone::ProcessWindowMessage(uMsg, wParam, lParam, lResult);
}

// A handset reports the release of only the last key that went down, so any release means that none is held.
void RoutinePhone::TrackHeldKey(unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    if (IsKeyEvent(uMsg) && lParam == KEY_RELEASED) {
        m_bFunctionKeyHeld = false;
        ++m_nKeyReleases;
    } else if (uMsg == WM_DEVICE_FUNC_KEY && !(wParam & KEY_FROM_ROUTINE)) {
        m_bFunctionKeyHeld = true;
    }
}

void RoutinePhone::SendKey(unsigned char key)
{
    SendMessage(WM_DEVICE_FUNC_KEY, key | KEY_FROM_ROUTINE, KEY_PRESSED);
}

void RoutinePhone::PostKey(unsigned char key, KeyAction nAction)
{
    PostMessage(WM_DEVICE_FUNC_KEY, key | KEY_FROM_ROUTINE, nAction);
}

void RoutinePhone::OpenHome(std::unique_ptr<_Base_Routine> pHome)
{
    SetHomeRoutine(std::move(pHome));
    for (_CallInfo* pCall : m_Voip.State().m_listActiveCalls)
        SendMessage(WM_SKYPE_TEXT_MESSAGE, ToParam(GET_NEW_CALL), ToParam(pCall));
}

void RoutinePhone::_BeforeRecordsFree()
{
    if (HomeRoutine())
        CloseVoipRoutines();
}

void RoutinePhone::CloseVoipRoutines()
{
    FreeRoots([](const _Base_Routine&) { return true; });
    HomeRoutine()->FreeChildrenRoutine(true);
}

void RoutinePhone::OnSkypeTextMessage(const char* szText, LPARAM lRecord)
{
    // Without a record the text is the client's, which may say anything.
    if (lRecord && etlEquals(szText, GET_NEW_CALL))
        OnNewCall(*PointerIn<_CallInfo>(lRecord));
    else if (const auto call = ReadCallText(szText); call && call->IsStatus())
        OnCallStaChange(call->nCallID);
    else if (const auto error = ReadCallError(szText))
        ShowError(*error);
    else if (etlBeginsWith(szText, "USERSTATUS") || etlBeginsWith(szText, "CONNSTATUS"))
        OnPresenceText();
}

bool RoutinePhone::RefusesRingingCall()
{
    return m_Host.Settings().bRefuseSkypeWhenSkypeTalking && m_Voip.HasSeveralCalls();
}

// A call that has been answered is never refused: plugging a handset in announces those too.
void RoutinePhone::OnNewCall(_CallInfo& call)
{
    if (call.nStatus == CALL_STA_RINGING && RefusesRingingCall()) {
        m_Voip.Finish(call);
    } else if (IsLive(call.nStatus)) {
        HomeRoutine()->FreeChildrenRoutine(false);
        ShowCall(call);
    }
}

void RoutinePhone::OnCallStaChange(unsigned nCallID)
{
    const _CallInfo* pCall = m_Voip.State().m_listAllCalls.FindCallByID(nCallID);
    if (!pCall) {
        OnUnknownCall(nCallID);
        return;
    }
    for (const auto& pRoutine : LiveRoutines()) {
        if (pRoutine->CallData() == pCall) {
            pRoutine->On_CallStaChange(pCall->nStatus);
            return;
        }
    }
}

}  // namespace velbrin
