// Contacts and calls as the program keeps them. Only the application thread writes or reads them, so it
// may count and walk a list without its lock; the list operations take the lock all the same.
#pragma once

#include "foundation/locks.h"
#include "foundation/tstring.h"
#include "voip/status.h"

namespace velbrin {

struct _ContactInfo {
    // Chooses the display name, else the full name, else the handle.
    void UpdateShowName();

    _chTString<char> strShowName;
    _chTString<char> strHandle;
    _chTString<char> strFullName;
    _chTString<char> strDisplayName;
    _chTString<char> strPhoneOffice;
    _chTString<char> strPhoneMobile;
    USER_STA nOnlineStatus = USER_STA_UNKNOWN;
    bool bBuddy = false;
};

struct _CallInfo {
    // A call of unknown type counts as incoming.
    bool IsOutgoing() const { return nType == CALL_TYPE_OUTGOING_PSTN || nType == CALL_TYPE_OUTGOING_P2P; }
    bool IsMissedIncoming() const { return nStatus == CALL_STA_MISSED && !IsOutgoing(); }

    // The client says RINGING for both directions.
    void SetStatus(CALL_STA nReported);

    unsigned nCallID = 0;
    int nLineNo = 0;  // from 1, for a call that was filed live
    CALL_STA nStatus = CALL_STA_UNKNOWN;
    _chTString<char> strPartnerHandle;  // or a telephone number
    CALL_TYPE nType = CALL_TYPE_UNKNOWN;
    unsigned nTimeStamp = 0;  // seconds since 1970
    unsigned nDuration = 0;   // seconds
    bool bSeen = false;
};

template <class Record>
class _listRecords : public uCCritSecList<Record*> {
public:
    // The first record that matches, or null.
    template <class Predicate>
    Record* FindFirst(Predicate matches) const
    {
        const std::scoped_lock lock(*this);
        const auto found =
            std::find_if(this->begin(), this->end(), [&](Record* pRecord) { return matches(*pRecord); });
        return found == this->end() ? nullptr : *found;
    }

    void UnlinkAll()
    {
        const std::scoped_lock lock(*this);
        this->clear();
    }

protected:
    template <class Predicate>
    void InsertBeforeFirst(Record* pRecord, Predicate matches)
    {
        const std::scoped_lock lock(*this);
        this->InsertNode(std::find_if(this->begin(), this->end(), matches), pRecord);
    }

    void Unlink(Record* pRecord)
    {
        const std::scoped_lock lock(*this);
        this->remove(pRecord);
    }
};

// By shown name, ignoring ASCII case; equal names in the order of their arrival.
class _listContactsInfo : public _listRecords<_ContactInfo> {
public:
    void AddContact(_ContactInfo* pContact);
    void UnlinkContact(_ContactInfo* pContact) { Unlink(pContact); }

    // Ignores ASCII case.
    _ContactInfo* FindContactByHandle(const char* szHandle) const;
};

// Newest first; equal time stamps in the order of their arrival.
class _listCallInfo : public _listRecords<_CallInfo> {
public:
    void AddCallInfo(_CallInfo* pCall);
    void UnlinkCall(_CallInfo* pCall) { Unlink(pCall); }
    _CallInfo* FindCallByID(unsigned nCallID) const;
};

// What the program knows of the client. A record stays valid, listed or not, until the phone logic has been
// told to let go of the records.
struct SkypeState {
    USER_STA m_nUserStatus = USER_STA_UNKNOWN;
    SKYPE_STA m_nSkypeStatus = SKYPE_STA_UNKNOWN;

    _listContactsInfo m_listAllContacts;
    _listContactsInfo m_listOnlineContacts;
    _listContactsInfo m_listOfflineContacts;

    _listCallInfo m_listAllCalls;
    _listCallInfo m_listHistoryCalls;  // ended; one that was loaded as missed and unseen only once it is seen
    _listCallInfo m_listActiveCalls;   // live
    _listCallInfo m_listMissedCalls;   // incoming, missed and not yet seen
};

}  // namespace velbrin
