// Fetches one contact and one call per tick, so that the handset stays responsive. What times out goes to
// the back of its queue, without limit.
#include "foundation/trace.h"
#include "voip/messages.h"
#include "voip/skype_manger.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace velbrin {
namespace {

// Milliseconds.
constexpr unsigned LOAD_TICK = 120;
constexpr unsigned LOAD_TICK_DURING_CALL = 600;

// Hyphen, blank and parentheses, in ASCII and in their full-width forms, as whole UTF-8 characters: the
// ideographic space U+3000, the full-width hyphen-minus U+FF0D and parentheses U+FF08 and U+FF09.
constexpr std::string_view NUMBER_SEPARATORS[] = {
    "-", " ", "(", ")", "\xE3\x80\x80", "\xEF\xBC\x8D", "\xEF\xBC\x88", "\xEF\xBC\x89"};

// Every other byte stays, so that a number that was UTF-8 still is.
void RemoveSeparators(_chTString<char>& strNumber)
{
    for (int nOffset = 0; nOffset < strNumber.GetLength();) {
        const std::string_view rest(strNumber.c_str() + nOffset,
                                    static_cast<std::size_t>(strNumber.GetLength() - nOffset));
        const auto separator = std::find_if(std::begin(NUMBER_SEPARATORS), std::end(NUMBER_SEPARATORS),
                                            [&](std::string_view text) { return rest.starts_with(text); });
        if (separator == std::end(NUMBER_SEPARATORS))
            ++nOffset;
        else
            strNumber.RemoveAt(nOffset, static_cast<int>(separator->size()));
    }
}

// What follows the subject and its blank; empty when the reply ends before that.
const char* ValueIn(const _chTString<char>& strReply, const char* szSubject)
{
    return strReply.c_str() + std::min<std::size_t>(std::strlen(szSubject) + 1, strReply.GetLength());
}

}  // namespace

void SkypeManger::StartLoader()
{
    m_Progress = Progress::Loading;
    Window().SetTimer(TIMER_SKYPE_LOAD, LOAD_TICK);
}

void SkypeManger::OnLoaderTick()
{
    if (!g_bSkypeConnectOK || IsCommandPending())
        return;
    Window().KillTimer(TIMER_SKYPE_LOAD);
    StepGetOneContact();
    StepGetOneCall();
    if (!m_listCallIDsToLoad.empty() || !m_listHandlesToLoad.empty())
        Window().SetTimer(TIMER_SKYPE_LOAD, m_listActiveCalls.empty() ? LOAD_TICK : LOAD_TICK_DURING_CALL);
    else if (m_Progress == Progress::Loading)
        m_Progress = Progress::Loaded;
}

bool SkypeManger::GetAllContactsName()
{
    m_listHandlesToLoad.clear();
    const auto strReply = Ask("SEARCH FRIENDS", "USERS ");
    if (!strReply)
        return false;
    ReadHandles(*strReply, m_listHandlesToLoad);
    etlTrace("RED: Total Friends : [%d]", m_listHandlesToLoad.size());
    return true;
}

bool SkypeManger::GetActiveCallsID()
{
    return SearchCalls("SEARCH ACTIVECALLS", m_listActiveCallIDs);
}

bool SkypeManger::GetAllCallsID()
{
    if (!SearchCalls("SEARCH CALLS", m_listCallIDsToLoad))
        return false;
    etlTrace("RED: Total Calls : [%d]", m_listCallIDsToLoad.size());
    return true;
}

bool SkypeManger::SearchCalls(const char* szCommand, CallIDList& listIDs)
{
    listIDs.clear();
    const auto strReply = Ask(szCommand, "CALLS");
    if (strReply)
        ReadCallIDs(*strReply, listIDs);
    return strReply.has_value();
}

bool SkypeManger::GetProperty(const char* szSubject, _chTString<char>& strValue)
{
    const auto strReply = Ask(_chTempString<char>("GET %s", szSubject), szSubject);
    if (strReply)
        strValue = ValueIn(*strReply, szSubject);
    return strReply.has_value();
}

bool SkypeManger::GetCallProperty(const _CallInfo& call, const char* szProperty, _chTString<char>& strValue)
{
    return GetProperty(_chTempString<char>("CALL %d %s", call.nCallID, szProperty), strValue);
}

_listContactsInfo& SkypeManger::PresenceListOf(const _ContactInfo& contact)
{
    return IsOnline(contact.nOnlineStatus) ? m_listOnlineContacts : m_listOfflineContacts;
}

void SkypeManger::StepGetOneContact()
{
    if (m_listHandlesToLoad.empty())
        return;
    const _chTString<char> strHandle = m_listHandlesToLoad.take_front();
    if (!m_listAllContacts.FindContactByHandle(strHandle)) {
        if (_ContactInfo contact; GetContactDetailByName(strHandle, contact)) {
            _ContactInfo* pContact = &*m_storeContacts.push_back(std::move(contact));
            m_listAllContacts.AddContact(pContact);
            PresenceListOf(*pContact).AddContact(pContact);
            TellHost(GET_NEW_CONTACT, ToParam(pContact));
        } else {
            m_listHandlesToLoad.push_back(strHandle);
        }
    }
    const int nLoaded = m_listAllContacts.size();
    etlTrace("Total Contacts %d / %d", nLoaded, nLoaded + m_listHandlesToLoad.size());
}

bool SkypeManger::GetContactDetailByName(const char* szHandle, _ContactInfo& contact)
{
    const auto get = [&](const char* szProperty, _chTString<char>& strValue) {
        return GetProperty(_chTempString<char>("USER %s %s", szHandle, szProperty), strValue);
    };
    _chTString<char> strBuddy;
    _chTString<char> strStatus;
    if (!(get("BUDDYSTATUS", strBuddy) && get("DISPLAYNAME", contact.strDisplayName) &&
          get("FULLNAME", contact.strFullName) && get("PHONE_OFFICE", contact.strPhoneOffice) &&
          get("PHONE_MOBILE", contact.strPhoneMobile) && get("ONLINESTATUS", strStatus)))
        return false;

    contact.strHandle = szHandle;
    contact.bBuddy = etlToNumber(strBuddy) > 1;
    contact.nOnlineStatus = STR_2_USER_STA(strStatus);
    RemoveSeparators(contact.strPhoneOffice);
    RemoveSeparators(contact.strPhoneMobile);
    return true;
}

void SkypeManger::StepGetOneCall()
{
    if (m_listCallIDsToLoad.empty())
        return;
    const unsigned nCallID = m_listCallIDsToLoad.take_front();
    if (!m_listAllCalls.FindCallByID(nCallID)) {
        switch (_CallInfo call; GetCallDetailByID(nCallID, call)) {
        case CallDetail::Complete: FileCall(*m_storeCalls.push_back(std::move(call))); break;
        case CallDetail::TimedOut:
            etlTrace("Get Call %d Detail Fail", nCallID);
            m_listCallIDsToLoad.push_back(nCallID);
            break;
        case CallDetail::Gone: break;
        }
    }
    const int nLoaded = m_listAllCalls.size();
    etlTrace("Total Calls %d / %d", nLoaded, nLoaded + m_listCallIDsToLoad.size());
}

SkypeManger::CallDetail SkypeManger::GetCallDetailByID(unsigned nCallID, _CallInfo& call)
{
    call.nCallID = nCallID;
    const _chTempString<char> strSubject("CALL %d PARTNER_HANDLE", nCallID);
    _chTString<char> strPartner = strSubject.c_str();
    _chTString<char> strUnknownCall = "ERROR 12";
    const int nMatched = SkypeInConfer(_chTempString<char>("GET %s", strSubject.c_str()), REPLY_TIMEOUT,
                                       {&strPartner, &strUnknownCall});
    if (nMatched == 1)
        return CallDetail::Gone;

    _chTString<char> strType, strStatus, strSeen, strTimeStamp, strDuration;
    if (!(nMatched == 0 && GetCallProperty(call, "TYPE", strType) &&
          GetCallProperty(call, "STATUS", strStatus) && GetCallProperty(call, "SEEN", strSeen) &&
          GetCallProperty(call, "TIMESTAMP", strTimeStamp) && GetCallProperty(call, "DURATION", strDuration)))
        return CallDetail::TimedOut;

    call.strPartnerHandle = ValueIn(strPartner, strSubject);
    call.nType = STR_2_CALL_TYPE(strType);
    call.SetStatus(STR_2_CALL_STA(strStatus));
    call.bSeen = etlEquals(strSeen, "TRUE");
    call.nTimeStamp = static_cast<unsigned>(etlToNumber(strTimeStamp));
    call.nDuration = static_cast<unsigned>(etlToNumber(strDuration));
    return CallDetail::Complete;
}

void SkypeManger::FileCall(_CallInfo& call)
{
    m_listAllCalls.AddCallInfo(&call);
    // The history may hold calls that the client never saw end.
    if (IsLive(call.nStatus) && !m_listActiveCallIDs.remove(call.nCallID))
        call.nStatus = CALL_STA_FINISHED;

    if (IsLive(call.nStatus)) {
        m_listActiveCalls.AddCallInfo(&call);
        call.nLineNo = ++m_nLineCount;
    } else if (call.IsMissedIncoming() && !call.bSeen) {
        m_listMissedCalls.AddCallInfo(&call);
    } else {
        m_listHistoryCalls.AddCallInfo(&call);
    }
    TellHost(GET_NEW_CALL, ToParam(&call));
}

}  // namespace velbrin
