// The VoIP state: keeps the client attached (skype_manger.cpp), loads its contacts and calls
// (skype_loader.cpp) and follows its notifications (skype_dispatcher.cpp).
#pragma once

#include "voip/notification.h"
#include "voip/records.h"
#include "voip/skype_socket.h"
#include "voip/skype_windows.h"

namespace velbrin {

// A part of its host window, to which it sends WM_SKYPE_TEXT_MESSAGE.
class SkypeManger : public SkypeSocket, public SkypeWindows, public SkypeState {
public:
    explicit SkypeManger(uCWindow& window) : SkypeSocket(window), SkypeWindows(window, m_SkypeAPI) {}

    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LRESULT& lResult);

    // For the window's WM_CREATE and WM_DESTROY.
    void StartAttaching();
    void DisconnectFromSkype();

    // For the main thread, after the window's thread has ended: ends the VoIP thread and forgets everything.
    void Shutdown();

    // For any thread: attached, with every contact and call fetched once.
    bool IsLoaded() const { return m_Progress == Progress::Loaded && g_bSkypeConnectOK; }

protected:
    // After either of these the host holds no pointer to a record. The records are still listed meanwhile.
    virtual void OnSkypeLost() = 0;
    virtual void OnRecordsExpire() = 0;

private:
    enum class CallDetail { Complete, TimedOut, Gone };
    enum class Progress { NotStarted, Loading, Loaded };

    // False for a timer of another part of the window.
    bool OnTimer(WPARAM nIDEvent);

    // Attaching.
    void OnAttachRetry();
    bool _AfterSkypeConnect();
    void _OnSkypeAPILose() override;
    void ClearAllList();
    void FreeRecords();

    // Loading.
    void StartLoader();
    void OnLoaderTick();
    bool GetAllContactsName();
    bool GetActiveCallsID();
    bool GetAllCallsID();
    bool SearchCalls(const char* szCommand, CallIDList& listIDs);
    void StepGetOneContact();
    void StepGetOneCall();
    bool GetContactDetailByName(const char* szHandle, _ContactInfo& contact);
    CallDetail GetCallDetailByID(unsigned nCallID, _CallInfo& call);
    void FileCall(_CallInfo& call);
    _listContactsInfo& PresenceListOf(const _ContactInfo& contact);

    // Asks "GET <subject>" and takes what follows "<subject> " in the reply. False on a time-out.
    bool GetProperty(const char* szSubject, _chTString<char>& strValue);
    bool GetCallProperty(const _CallInfo& call, const char* szProperty, _chTString<char>& strValue);

    // Notifications.
    void _OnSkypeTextNotify(const char* szText) override;
    void OnUserStatusChange(const char* szText);
    void OnSkypeStatusChange(const char* szText);
    void OnContactText(const UserText& text);
    void OnPresenceChange(_ContactInfo& contact, USER_STA nStatus);
    void OnCallText(const CallText& text);
    void OnCallStatusChange(unsigned nCallID, const char* szStatus);
    void OnCallOver(_CallInfo& call);
    void OnCallSeen(_CallInfo& call, bool bSeen);
    void OnCallDeleted();

    void TellHost(const char* szText, LPARAM lRecord = 0);

    int m_nLineCount = 0;
    CallIDList m_listActiveCallIDs;  // reported live and not yet filed
    CallIDList m_listCallIDsToLoad;
    HandleList m_listHandlesToLoad;
    chObjList<_ContactInfo, 16> m_storeContacts;
    chObjList<_CallInfo, 16> m_storeCalls;
    bool m_bHostHasRecords = false;
    std::atomic<Progress> m_Progress = Progress::NotStarted;
};

}  // namespace velbrin
