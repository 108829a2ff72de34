#include "logic/voip_control.h"

namespace velbrin {
namespace {

// Milliseconds until the client's window is sent back.
constexpr unsigned MINIMIZE_ON_DISMISS = 100;
constexpr unsigned MINIMIZE_AFTER_DIALLING = 200;

}  // namespace

const _CallInfo* VoipControl::NewestPastCall() const
{
    const _listCallInfo& listHistory = State().m_listHistoryCalls;
    return listHistory.empty() ? nullptr : listHistory.front();
}

const char* VoipControl::NameOf(const char* szHandle) const
{
    const _ContactInfo* pContact = State().m_listAllContacts.FindContactByHandle(szHandle);
    return pContact ? pContact->strShowName.c_str() : szHandle;
}

const char* VoipControl::HandleFor(const char* szDialText) const
{
    const _listContactsInfo& listContacts = State().m_listAllContacts;
    const _ContactInfo* pContact = listContacts.FindFirst(
        [=](const _ContactInfo& contact) { return etlEqualsNoCase(contact.strShowName, szDialText); });
    if (!pContact) {
        pContact = listContacts.FindFirst(
            [=](const _ContactInfo& contact) { return etlBeginsWith(contact.strDisplayName, szDialText); });
    }
    return pContact ? pContact->strHandle.c_str() : szDialText;
}

void VoipControl::Call(const char* szTarget)
{
    Send(_chTempString<char>("CALL %s", szTarget));
}

void VoipControl::SetStatus(const _CallInfo& call, const char* szStatus)
{
    Send(_chTempString<char>("SET CALL %d STATUS %s", call.nCallID, szStatus));
}

void VoipControl::SendDTMF(const _CallInfo& call, char cKey)
{
    Send(_chTempString<char>("SET CALL %d DTMF %c", call.nCallID, cKey));
}

void VoipControl::MarkMissedCallsSeen()
{
    for (const _CallInfo* pCall : State().m_listMissedCalls)
        Send(_chTempString<char>("SET CALL %d SEEN TRUE", pCall->nCallID));
}

bool VoipControl::SetCallInTalk(const _CallInfo& call, OtherCall other)
{
    if (call.nStatus != CALL_STA_RINGING && call.nStatus != CALL_STA_LOCALHOLD)
        return false;
    const _CallInfo* pTalking = State().m_listActiveCalls.FindFirst(
        [](const _CallInfo& live) { return live.nStatus == CALL_STA_INPROGRESS; });
    if (other == OtherCall::Hold && pTalking)
        Hold(*pTalking);
    SetStatus(call, "INPROGRESS");
    return true;
}

void VoipControl::ToggleTalk(const _CallInfo& call, OtherCall other)
{
    if (call.nStatus == CALL_STA_INPROGRESS)
        Hold(call);
    else if (SetCallInTalk(call, other))
        SetMute(false);
}

void VoipControl::Focus()
{
    Window().CancelMinimize();
    Send("FOCUS");
    Window().m_bDialMode = true;
}

void VoipControl::BeginDialMode()
{
    Window().m_bDialMode = true;
    Window().SetSkypeDialText("");
}

void VoipControl::PopUpForDialling()
{
    if (!m_Host.Settings().bDialPopupSkype)
        return;
    Focus();
    BeginDialMode();
}

void VoipControl::PopUpCallHistory()
{
    if (!m_Host.Settings().bDialPopupSkype)
        return;
    Send("OPEN CALLHISTORY");
    BeginDialMode();
}

void VoipControl::StepList(bool bUp)
{
    Send("FOCUS");
    Send(bUp ? "BTN_RELEASED UP" : "BTN_RELEASED DOWN");
    Window().m_bDialMode = true;
}

void VoipControl::PressSkypeButton()
{
    Send("BTN_RELEASED SKYPE");
    Window().m_bDialMode = true;
}

void VoipControl::Dismiss()
{
    Window().SetSkypeDialText("");
    HookOn();
    Window().MinimizeAfter(MINIMIZE_ON_DISMISS);
}

void VoipControl::LeaveDialModeSoon()
{
    if (IsInDialMode())
        Window().MinimizeAfter(MINIMIZE_AFTER_DIALLING);
}

}  // namespace velbrin
