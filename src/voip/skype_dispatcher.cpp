// Applies each of the client's notifications to the records, then hands it on to the host.
#include "foundation/trace.h"
#include "voip/messages.h"
#include "voip/skype_manger.h"

namespace velbrin {
namespace {

constexpr long BUDDY_REMOVED = 1;
constexpr long BUDDY_ADDED = 2;

}  // namespace

void SkypeManger::_OnSkypeTextNotify(const char* szText)
{
    if (etlBeginsWith(szText, "USERSTATUS"))
        OnUserStatusChange(szText);
    else if (IsHistoryChange(szText))
        OnCallDeleted();
    else if (etlBeginsWith(szText, "CONNSTATUS"))
        OnSkypeStatusChange(szText);
    else if (const auto call = ReadCallText(szText))
        OnCallText(*call);
    else if (const auto user = ReadUserText(szText); user && !m_listAllContacts.empty())
        OnContactText(*user);
    TellHost(szText);
}

void SkypeManger::OnUserStatusChange(const char* szText)
{
    if (const auto strWord = ReadWordAfter(szText, "USERSTATUS"); !strWord.IsEmpty())
        m_nUserStatus = STR_2_USER_STA(strWord);
}

void SkypeManger::OnSkypeStatusChange(const char* szText)
{
    if (const SKYPE_STA nStatus = STR_2_SKYPE_STA(ReadWordAfter(szText, "CONNSTATUS"));
        nStatus != SKYPE_STA_UNKNOWN)
        m_nSkypeStatus = nStatus;
}

void SkypeManger::OnContactText(const UserText& text)
{
    const long nBuddyStatus = etlEquals(text.strProperty, "BUDDYSTATUS") ? etlToNumber(text.strValue) : 0;
    if (nBuddyStatus == BUDDY_ADDED) {
        m_listHandlesToLoad.push_front(text.strHandle);
        StepGetOneContact();
        Window().PostMessage(WM_TIMER, TIMER_SKYPE_LOAD);
        return;
    }

    _ContactInfo* pContact = m_listAllContacts.FindContactByHandle(text.strHandle);
    if (!pContact)
        return;
    if (nBuddyStatus == BUDDY_REMOVED) {
        PresenceListOf(*pContact).UnlinkContact(pContact);
        m_listAllContacts.UnlinkContact(pContact);
    } else if (etlEquals(text.strProperty, "ONLINESTATUS")) {
        OnPresenceChange(*pContact, STR_2_USER_STA(text.strValue));
    } else if (etlEquals(text.strProperty, "DISPLAYNAME")) {
        pContact->strDisplayName = text.strValue;
        pContact->UpdateShowName();  // the contact keeps its place in the lists
    }
}

void SkypeManger::OnPresenceChange(_ContactInfo& contact, USER_STA nStatus)
{
    _listContactsInfo& listBefore = PresenceListOf(contact);
    contact.nOnlineStatus = nStatus;
    if (&PresenceListOf(contact) == &listBefore)
        return;
    PresenceListOf(contact).AddContact(&contact);
    listBefore.UnlinkContact(&contact);
    etlTrace("Friend:[%s] %s [%d:%d]", contact.strHandle.c_str(), IsOnline(nStatus) ? "Online" : "Offline",
             m_listOnlineContacts.size(), m_listOfflineContacts.size());
}

void SkypeManger::OnCallText(const CallText& text)
{
    if (text.IsStatus()) {
        OnCallStatusChange(text.nCallID, text.strValue);
        return;
    }
    _CallInfo* pCall = m_listAllCalls.FindCallByID(text.nCallID);
    if (pCall && etlEquals(text.strProperty, "SEEN"))
        OnCallSeen(*pCall, etlEquals(text.strValue, "TRUE"));
    else if (pCall && etlEquals(text.strProperty, "DURATION"))
        pCall->nDuration = static_cast<unsigned>(etlToNumber(text.strValue));
}

void SkypeManger::OnCallStatusChange(unsigned nCallID, const char* szStatus)
{
    const CALL_STA nStatus = STR_2_CALL_STA(szStatus);
    if (_CallInfo* pCall = m_listAllCalls.FindCallByID(nCallID)) {
        const bool bWasLive = IsLive(pCall->nStatus);
        if (bWasLive || !IsLive(nStatus))  // an ended call never comes back to life
            pCall->SetStatus(nStatus);
        if (bWasLive && !IsLive(nStatus))
            OnCallOver(*pCall);
        return;
    }

    etlTrace("New Call Detected %d", nCallID);
    m_listCallIDsToLoad.remove(nCallID);
    m_listCallIDsToLoad.push_front(nCallID);
    if (IsLive(nStatus) && !m_listActiveCallIDs.contains(nCallID))
        m_listActiveCallIDs.push_back(nCallID);
    StepGetOneCall();
    Window().PostMessage(WM_TIMER, TIMER_SKYPE_LOAD);
}

void SkypeManger::OnCallOver(_CallInfo& call)
{
    m_listActiveCalls.UnlinkCall(&call);
    m_listHistoryCalls.AddCallInfo(&call);

    _chTString<char> strValue;
    call.bSeen = GetCallProperty(call, "SEEN", strValue) && etlEquals(strValue, "TRUE");
    if (call.IsMissedIncoming() && !call.bSeen)
        m_listMissedCalls.AddCallInfo(&call);
    call.nDuration =
        GetCallProperty(call, "DURATION", strValue) ? static_cast<unsigned>(etlToNumber(strValue)) : 0;

    if (m_listActiveCalls.empty())
        m_nLineCount = 0;
    etlTrace("Active Call over: [%d] [%d:%d][%d]", call.nCallID, m_listActiveCalls.size(),
             m_listHistoryCalls.size(), m_listMissedCalls.size());
}

void SkypeManger::OnCallSeen(_CallInfo& call, bool bSeen)
{
    if (std::exchange(call.bSeen, bSeen) == bSeen || !call.IsMissedIncoming())
        return;
    if (!bSeen) {
        m_listMissedCalls.AddCallInfo(&call);
        return;
    }
    m_listMissedCalls.UnlinkCall(&call);
    if (!m_listHistoryCalls.contains(&call))
        m_listHistoryCalls.AddCallInfo(&call);
}

void SkypeManger::OnCallDeleted()
{
    // A live call stays: unlisted, it would never be seen to end, and its screen would be there for good.
    CallIDList listGone;
    for (const _CallInfo* pCall : m_listAllCalls) {
        if (!IsLive(pCall->nStatus))
            listGone.push_back(pCall->nCallID);
    }

    CallIDList listKept;
    if (!SearchCalls("SEARCH CALLS", listKept))
        return;
    for (const unsigned nCallID : listKept)
        listGone.remove(nCallID);

    for (const unsigned nCallID : listGone) {
        for (_listCallInfo* pList : {&m_listAllCalls, &m_listMissedCalls, &m_listHistoryCalls})
            pList->UnlinkCall(pList->FindCallByID(nCallID));
    }
}

}  // namespace velbrin
