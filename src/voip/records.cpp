#include "voip/records.h"

#include "foundation/trace.h"

namespace velbrin {

void _ContactInfo::UpdateShowName()
{
    if (!strDisplayName.IsEmpty())
        strShowName = strDisplayName;
    else
        strShowName = strFullName.IsEmpty() ? strHandle : strFullName;
}

void _CallInfo::SetStatus(CALL_STA nReported)
{
    nStatus = nReported == CALL_STA_RINGING && IsOutgoing() ? CALL_STA_REMOTE_RINGING : nReported;
}

void _listContactsInfo::AddContact(_ContactInfo* pContact)
{
    pContact->UpdateShowName();
    InsertBeforeFirst(pContact, [&](const _ContactInfo* pListed) {
        return chStrcmp<char, false>(pListed->strShowName, pContact->strShowName) > 0;
    });
}

_ContactInfo* _listContactsInfo::FindContactByHandle(const char* szHandle) const
{
    return FindFirst(
        [=](const _ContactInfo& contact) { return etlEqualsNoCase(contact.strHandle, szHandle); });
}

void _listCallInfo::AddCallInfo(_CallInfo* pCall)
{
    InsertBeforeFirst(pCall, [&](const _CallInfo* pListed) {
        if (pListed->nCallID != pCall->nCallID)
            return pListed->nTimeStamp < pCall->nTimeStamp;
        etlTrace("Met same Call ID %d", pCall->nCallID);
        return true;
    });
}

_CallInfo* _listCallInfo::FindCallByID(unsigned nCallID) const
{
    return FindFirst([=](const _CallInfo& call) { return call.nCallID == nCallID; });
}

}  // namespace velbrin
