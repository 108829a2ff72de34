// Only the main thread calls the VoIP client. Every other thread queues requests, which it performs
// oldest first and at most one per tick.
#pragma once

#include "foundation/message_window.h"
#include "foundation/thread.h"
#include "foundation/tstring.h"

namespace velbrin {

struct SkypeCommand {
    enum class Kind { Attach, Detach, Send };

    Kind nKind = Kind::Attach;
    _chTString<char> pszText;
};

extern uCCritSecList<SkypeCommand> myCmdList;

// The client has accepted the attach; the client is there to be asked.
extern std::atomic<bool> g_bSkypeConnectOK;
extern std::atomic<bool> g_bSkypeAvaliable;

// For the main thread only.

inline constexpr unsigned SKYPE_REQUEST_TICK = 100;  // milliseconds

// The request pump: call it at every tick.
void TimerFiredCallback();

// Does nothing while attached or while the client is unavailable.
void Connect();
void Disconnect();

// Drops the text and returns -1 while not attached, or when it is not UTF-8; else 0.
int Send(const char* szText);

// The queue's other end, for any thread, and the VoIP thread.
class xSkypeAPI {
public:
    // The client's texts will be sent to the window as WM_COPYDATA.
    explicit xSkypeAPI(uCWindow& window) : m_Window(window) {}

    // Queues a request, with a copy of the text for Kind::Send.
    void mySendEvent(SkypeCommand::Kind nKind, const char* szText = nullptr);

    bool HasWaitingRequests() const;

    // Does nothing while the VoIP thread runs.
    void StartThread();

    // For the main thread, once the window is gone: ends the VoIP thread and drops what is still queued.
    void Shutdown();

private:
    void mySkypeThread();

    uCWindow& m_Window;
    std::atomic<bool> m_bThreadStart = false;
    std::atomic<xEvent*> m_pSkypeThread = nullptr;  // what stops the VoIP thread, while it runs
    xEvent m_Stop;
    xThread m_Thread;
};

}  // namespace velbrin
