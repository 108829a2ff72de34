// Turns the client's two one-way text channels into requests with replies, and notifications.
// A part of its host window; all of it runs on that window's thread.
#pragma once

#include "voip/skype_api.h"

#include <initializer_list>
#include <optional>

namespace velbrin {

// A synchronous command that waits for its reply.
struct _SkypeExpect {
    _chObjArray<_chTString<char>*, 4> arrPrefix;
    int nMatched = -1;
};

class SkypeSocket {
public:
    explicit SkypeSocket(uCWindow& window) : m_SkypeAPI(window), m_Window(window) {}
    virtual ~SkypeSocket() = default;

    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LRESULT& lResult);

    // True, with the keep-alive started, when the client has accepted an attach. Otherwise it asks for one,
    // which a later call will find answered.
    bool ConnectSkypeSocket();

    // Queues the command and serves the thread's messages until a text begins with one of the prefixes.
    // Returns the index of that prefix, whose string then holds the whole text; -1 when the time runs out,
    // the window is closed or the thread is told to quit.
    int SkypeInConfer(const char* szCommand, std::uint32_t nTimeout,
                      std::initializer_list<_chTString<char>*> prefixes);

    xSkypeAPI m_SkypeAPI;

protected:
    static constexpr std::uint32_t REPLY_TIMEOUT = 1000;  // milliseconds

    // A text that answered no command. Never called while a command is pending.
    virtual void _OnSkypeTextNotify(const char* szText) = 0;

    // The keep-alive got no answer, and the detach request has been raised.
    virtual void _OnSkypeAPILose() = 0;

    // The whole reply that begins with the prefix, or nothing.
    std::optional<_chTString<char>> Ask(const char* szCommand, const char* szPrefix);

    bool IsCommandPending() const;
    bool IsClosed() const { return !m_Window.GetThread(); }
    uCWindow& Window() const { return m_Window; }
    void DropReceivedTexts();

private:
    bool OnTimer(WPARAM nIDEvent);
    void OnCopyData(const char* szText);
    bool CompleteCommand(const char* szText);
    void DropPendingCommands();
    void OnKeepAlive();
    void OnNotifyTick();

    // Hands on the oldest text. Returns how many still wait, or -1 when a pending command holds them back.
    int OnSkypeNotify();

    uCWindow& m_Window;
    uCCritSecList<_chTString<char>> m_listReceived;  // oldest first
    uCCritSecList<_SkypeExpect*> m_listExpect;       // newest first
};

}  // namespace velbrin
