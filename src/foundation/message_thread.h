// A thread with a message loop. Nothing wakes it: it polls its queue and its timers, serving sent
// messages first, then posted ones in their order, then at most one due timer.
#pragma once

#include "foundation/message_window.h"
#include "foundation/simple_map.h"
#include "foundation/thread.h"

#include <pthread.h>

namespace velbrin {

struct _uMSG {
    enum class State { Queued, BeingHandled, Handled };

    uCWindow* hWnd = nullptr;  // null only for WM_QUIT
    unsigned message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool bSync = false;  // a sender waits for the result, and frees the node
    State nState = State::Queued;
    LRESULT lResult = SEND_FAILED;
};

struct xWindowTimer {
    uCWindow* hWnd = nullptr;
    unsigned nIDEvent = 0;
    double dLastTime = 0;  // of the last start or firing
    unsigned uElapse = 0;
};

class uCThread {
public:
    virtual ~uCThread() = default;

    // Returns once the loop runs, so the windows of _AtThreadBegin exist. False when the thread cannot be
    // created or _AtThreadBegin refuses.
    bool Start();

    // Posts WM_CLOSE to a window that answers by destroying itself and posting WM_QUIT, and waits for the
    // end of the thread.
    void Stop(uCWindow& mainWindow);

    // The next three are for any thread, and take the window only as an address: a message for one that
    // no longer lives on this thread is dropped.
    bool PostThreadMessage(uCWindow* pWindow, unsigned uMsg, WPARAM wParam, LPARAM lParam);

    // SEND_FAILED when the window or the thread goes away or the time runs out. Time-out 0 posts.
    LRESULT SendThreadMessage(uCWindow* pWindow, unsigned uMsg, WPARAM wParam, LPARAM lParam,
                              std::uint32_t nTimeout);

    // A direct call from this thread, a send without time limit from any other.
    LRESULT SendToWindow(uCWindow* pWindow, unsigned uMsg, WPARAM wParam, LPARAM lParam);

    // Ends the calling thread's loop, after the messages posted so far.
    static void PostQuitMessage();

    // Starts a repeating timer or restarts it in its place, and returns its id; id 0 asks for a fresh one.
    // Lateness is not made up: each interval counts from the firing before.
    unsigned SetTimer(uCWindow* pWindow, unsigned nIDEvent, unsigned uElapse);
    void KillTimer(uCWindow* pWindow, unsigned nIDEvent);
    int CountTimers(const uCWindow* pWindow) const;

    // The wait of a handler that must keep its thread alive: serves one message, or sleeps, for as long as
    // keepWaiting says so. That is told whether WM_QUIT has come, which is left for the thread's own loop.
    void PumpWhile(const std::function<bool(bool bQuitting)>& keepWaiting);

    // Serves the sent messages, then takes the next posted message or due timer.
    bool PeekMessage(_uMSG& msg);

protected:
    // Both run on the new thread. The first creates its windows; false ends the thread at once.
    virtual bool _AtThreadBegin() = 0;
    virtual void _AtThreadEnd() = 0;

    // The message loop; returns -1 at WM_QUIT.
    virtual int Run();

private:
    friend class uCWindow;
    using Queue = chObjList<_uMSG, 128>;

    static void _ThisThreadProc(uCThread* pThread);
    void ProcessSentMessage();
    bool PeekTimerMessage(_uMSG& msg);
    void ForgetWindow(const uCWindow* pWindow);

    // These expect m_Lock to be held.
    Queue::iterator FindQueued(bool bSync);
    unsigned FreshTimerID();

    xCritSecLock m_Lock;  // guards the next three; never held while a handler runs
    Queue m_listMessages;
    chObjList<xWindowTimer, 128> m_listTimers;
    unsigned m_nFreshTimerIDs = 0;

    std::atomic<bool> m_bRunning = false;
    xThread m_hThread;
};

// The thread object of every running message thread.
class uCThreadHelper {
public:
    static constexpr pthread_t CALLING_THREAD = static_cast<pthread_t>(-1);

    // Null for a thread that has no message loop.
    uCThread* GetThreadObject(pthread_t hThread = CALLING_THREAD);
    bool IsRegistered(const uCThread* pThread);

    void RegisterCallingThread(uCThread* pThread);
    void UnregisterCallingThread();

private:
    xCritSecLock m_Lock;
    chSimpleMap<pthread_t, uCThread*, 16> m_mapThreads;
};

extern uCThreadHelper _ThreadHelper;

}  // namespace velbrin
