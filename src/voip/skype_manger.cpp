#include "voip/skype_manger.h"

#include "foundation/trace.h"
#include "voip/messages.h"

namespace velbrin {
namespace {

// Milliseconds.
constexpr unsigned ATTACH_RETRY = 5000;
constexpr unsigned ATTACH_HELD_BACK = 20;

}  // namespace

bool SkypeManger::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LRESULT& lResult)
{
    lResult = 0;
    return (uMsg == WM_TIMER && OnTimer(wParam)) || SkypeWindows::ProcessWindowMessage(uMsg, wParam) ||
           SkypeSocket::ProcessWindowMessage(uMsg, wParam, lResult);
}

bool SkypeManger::OnTimer(WPARAM nIDEvent)
{
    switch (nIDEvent) {
    case TIMER_SKYPE_CONNECT: OnAttachRetry(); return true;
    case TIMER_SKYPE_LOAD: OnLoaderTick(); return true;
    default: return false;
    }
}

void SkypeManger::StartAttaching()
{
    ConnectSkypeSocket();
    Window().SetTimer(TIMER_SKYPE_CONNECT, ATTACH_RETRY);
}

void SkypeManger::DisconnectFromSkype()
{
    const _TraceStack trace("SkypeManger::DisconnectFromSkype");
    const _TraceStack socket("SkypeSocket::DisconnectFromSkype");
    m_SkypeAPI.mySendEvent(SkypeCommand::Kind::Detach);
    Window().KillTimer(TIMER_SKYPE_CONNECT);
    Window().KillTimer(TIMER_SKYPE_LOAD);
}

void SkypeManger::Shutdown()
{
    m_SkypeAPI.Shutdown();
    DropReceivedTexts();
    FreeRecords();
    m_bDialMode = false;
}

void SkypeManger::OnAttachRetry()
{
    Window().KillTimer(TIMER_SKYPE_CONNECT);
    // The client talks from the moment it accepts, so a query may be filling a record that the start-up
    // sequence would free. And behind a backlog of requests that sequence would time out, never to be
    // retried.
    if (IsCommandPending() || (g_bSkypeConnectOK && m_SkypeAPI.HasWaitingRequests()))
        Window().SetTimer(TIMER_SKYPE_CONNECT, ATTACH_HELD_BACK);
    else if (ConnectSkypeSocket())
        _AfterSkypeConnect();
    else
        Window().SetTimer(TIMER_SKYPE_CONNECT, ATTACH_RETRY);
}

// The start-up sequence. One that fails is not tried again until the link has been lost.
bool SkypeManger::_AfterSkypeConnect()
{
    if (m_bHostHasRecords)
        OnRecordsExpire();
    FreeRecords();

    Ask("PROTOCOL 5", "PROTOCOL");

    const auto strConnection = Ask("GET CONNSTATUS", "CONNSTATUS");
    if (!strConnection)
        return false;
    OnSkypeStatusChange(*strConnection);

    const auto strUser = Ask("GET USERSTATUS", "USERSTATUS");
    if (!strUser)
        return false;
    OnUserStatusChange(*strUser);

    if (!GetAllContactsName())
        return false;
    m_nLineCount = 0;
    if (!GetActiveCallsID() || !GetAllCallsID())
        return false;
    StartLoader();
    return true;
}

void SkypeManger::_OnSkypeAPILose()
{
    OnSkypeLost();
    m_bHostHasRecords = false;

    const _TraceStack trace("SkypeManger::AfterSkypeAPILose");
    Window().KillTimer(TIMER_SKYPE_LOAD);
    Window().SetTimer(TIMER_SKYPE_CONNECT, ATTACH_RETRY);
    ClearAllList();
}

void SkypeManger::ClearAllList()
{
    for (_listCallInfo* pList :
         {&m_listMissedCalls, &m_listHistoryCalls, &m_listActiveCalls, &m_listAllCalls})
        pList->UnlinkAll();
    for (_listContactsInfo* pList : {&m_listOfflineContacts, &m_listOnlineContacts, &m_listAllContacts})
        pList->UnlinkAll();
    m_listCallIDsToLoad.clear();
    m_listHandlesToLoad.clear();
    m_listActiveCallIDs.clear();
    m_nUserStatus = USER_STA_UNKNOWN;
    m_nSkypeStatus = SKYPE_STA_UNKNOWN;
    m_nLineCount = 0;
    m_Progress = Progress::NotStarted;
}

void SkypeManger::FreeRecords()
{
    ClearAllList();
    m_storeCalls.clear();
    m_storeContacts.clear();
    m_bHostHasRecords = false;
}

void SkypeManger::TellHost(const char* szText, LPARAM lRecord)
{
    m_bHostHasRecords |= lRecord != 0;
    Window().SendMessage(WM_SKYPE_TEXT_MESSAGE, ToParam(szText), lRecord);
}

}  // namespace velbrin
