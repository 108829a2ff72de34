#pragma once

#include "foundation/locks.h"
#include "foundation/message.h"

#include <atomic>

namespace velbrin {

class uCThread;

// Anything that reacts to messages. Its handlers run on the thread that created it, and on no other.
class uCWindow {
public:
    uCWindow() = default;
    uCWindow(const uCWindow&) = delete;
    uCWindow& operator=(const uCWindow&) = delete;
    virtual ~uCWindow();

    // The window's message map: true, with lResult set, for a message it handles.
    virtual bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult);

    // Runs the map. A WM_CLOSE that it leaves destroys the window.
    virtual LRESULT MsgWindowProc(unsigned uMsg, WPARAM wParam, LPARAM lParam);

    // Attaches the window to the calling thread and sends it WM_CREATE. Name and parent play no part.
    bool CreateMsgWindow(const char* szName, uCWindow* pParent = nullptr);

    // Sends WM_DESTROY, drops the window's timers and queued messages, and ends with WM_NCDESTROY.
    void DestroyWindow();

    // Null before the window is created and after it is destroyed.
    uCThread* GetThread() const { return m_pThread; }

    // A direct call on the window's own thread. From another it waits, serving nothing meanwhile, so two
    // threads must never send to each other. SEND_FAILED when the window or its thread goes away.
    LRESULT SendMessage(unsigned uMsg, WPARAM wParam = 0, LPARAM lParam = 0);

    // These three do nothing for a window without a thread. See uCThread for the timers' rules.
    void PostMessage(unsigned uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    unsigned SetTimer(unsigned nIDEvent, unsigned uElapse);
    void KillTimer(unsigned nIDEvent);

    // Posts WM_CLOSE and serves the calling thread's messages until it has destroyed the window.
    // For a window of the calling thread.
    void CloseInPlace();

private:
    void Detach();

    std::atomic<uCThread*> m_pThread = nullptr;
    std::atomic<bool> m_bRegistered = false;
};

// The live windows. A thread's queue lock may be held while this one is taken, never the reverse.
class uCWindowHelper {
public:
    void Add(uCWindow* pWindow);
    void Remove(uCWindow* pWindow);

    // Safe to ask of a pointer whose window has been deleted.
    bool LivesOn(uCWindow* pWindow, const uCThread* pThread) const;

private:
    xCritSecLock m_Lock;
    chObjList<uCWindow*, 128> m_listWindows;
};

extern uCWindowHelper _WindowHelper;

}  // namespace velbrin
