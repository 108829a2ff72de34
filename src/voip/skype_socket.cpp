#include "voip/skype_socket.h"

#include "foundation/message_thread.h"
#include "foundation/trace.h"
#include "voip/messages.h"

namespace velbrin {
namespace {

// Milliseconds.
constexpr unsigned PING_INTERVAL = 5000;
constexpr unsigned NOTIFY_SOON = 10;
constexpr unsigned NOTIFY_HELD_BACK = 20;
constexpr unsigned NOTIFY_IDLE = 500;

}  // namespace

bool SkypeSocket::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LRESULT& lResult)
{
    if (uMsg != WM_COPYDATA)
        return uMsg == WM_TIMER && OnTimer(wParam);
    OnCopyData(PointerIn<const char>(wParam));
    lResult = 1;
    return true;
}

bool SkypeSocket::OnTimer(WPARAM nIDEvent)
{
    switch (nIDEvent) {
    case TIMER_SKYPE_PING: OnKeepAlive(); return true;
    case TIMER_SKYPE_NOTIFY: OnNotifyTick(); return true;
    default: return false;
    }
}

void SkypeSocket::OnNotifyTick()
{
    m_Window.KillTimer(TIMER_SKYPE_NOTIFY);
    const int nWaiting = OnSkypeNotify();
    const unsigned nNext = nWaiting > 0 ? NOTIFY_SOON : NOTIFY_IDLE;
    m_Window.SetTimer(TIMER_SKYPE_NOTIFY, nWaiting < 0 ? NOTIFY_HELD_BACK : nNext);
}

bool SkypeSocket::ConnectSkypeSocket()
{
    const _TraceStack trace("SkypeSocket::ConnectSkypeSocket");
    m_SkypeAPI.StartThread();
    if (!g_bSkypeConnectOK)
        m_SkypeAPI.mySendEvent(SkypeCommand::Kind::Attach);
    if (!g_bSkypeConnectOK)
        return false;

    const _TraceStack connected("SkypeSocket::AfterSkypeConnected");
    etlTrace("Connecte Skype OK !");
    DropPendingCommands();
    m_Window.SetTimer(TIMER_SKYPE_PING, PING_INTERVAL);
    return true;
}

int SkypeSocket::SkypeInConfer(const char* szCommand, std::uint32_t nTimeout,
                               std::initializer_list<_chTString<char>*> prefixes)
{
    uCThread* pThread = m_Window.GetThread();
    if (!pThread)
        return -1;

    _SkypeExpect expect;
    for (_chTString<char>* pPrefix : prefixes)
        expect.arrPrefix.Add(pPrefix);
    {
        const std::scoped_lock lock(m_listExpect);
        m_listExpect.push_front(&expect);
    }
    m_SkypeAPI.mySendEvent(SkypeCommand::Kind::Send, szCommand);

    // One more pass follows the deadline, for a reply that came while a slow handler ran.
    const double dDeadline = nTimeout == INFINITE ? FOREVER : etlNow() + nTimeout;
    bool bLate = false;
    pThread->PumpWhile([&](bool bQuitting) {
        return !bQuitting && !IsClosed() && expect.nMatched < 0 &&
               !std::exchange(bLate, etlNow() > dDeadline);
    });

    const std::scoped_lock lock(m_listExpect);
    m_listExpect.remove(&expect);
    return expect.nMatched;
}

std::optional<_chTString<char>> SkypeSocket::Ask(const char* szCommand, const char* szPrefix)
{
    _chTString<char> strReply = szPrefix;
    if (SkypeInConfer(szCommand, REPLY_TIMEOUT, {&strReply}) < 0)
        return {};
    return strReply;
}

bool SkypeSocket::IsCommandPending() const
{
    const std::scoped_lock lock(m_listExpect);
    return !m_listExpect.empty();
}

void SkypeSocket::DropPendingCommands()
{
    const std::scoped_lock lock(m_listExpect);
    m_listExpect.clear();
}

void SkypeSocket::DropReceivedTexts()
{
    const std::scoped_lock lock(m_listReceived);
    m_listReceived.clear();
}

void SkypeSocket::OnCopyData(const char* szText)
{
    if (CompleteCommand(szText)) {
        etlTrace("<p< [%s] Expected Echo", szText);
        return;
    }
    {
        const std::scoped_lock lock(m_listReceived);
        etlTrace("<p< [%s] Add to Queue [%d]", szText, m_listReceived.size());
        m_listReceived.push_back(szText);
    }
    m_Window.SetTimer(TIMER_SKYPE_NOTIFY, NOTIFY_SOON);
}

bool SkypeSocket::CompleteCommand(const char* szText)
{
    const std::scoped_lock lock(m_listExpect);
    for (_SkypeExpect* pExpect : m_listExpect) {
        for (int i = 0; pExpect->nMatched < 0 && i < pExpect->arrPrefix.size(); ++i) {
            if (etlBeginsWith(szText, *pExpect->arrPrefix[i])) {
                *pExpect->arrPrefix[i] = szText;
                pExpect->nMatched = i;
                return true;
            }
        }
    }
    return false;
}

int SkypeSocket::OnSkypeNotify()
{
    std::unique_lock lock(m_listReceived);
    if (m_listReceived.empty())
        return 0;
    if (IsCommandPending())
        return -1;
    const _chTString<char> strText = m_listReceived.take_front();
    etlTrace("Process [%s] %d", strText.c_str(), m_listReceived.size());

    lock.unlock();
    _OnSkypeTextNotify(strText);
    lock.lock();
    return m_listReceived.size();
}

// Requests leave at ten a second, and the time-out would run while PING waits behind them. So it is only
// sent into an empty queue, and silence only counts when the queue has been worked off.
void SkypeSocket::OnKeepAlive()
{
    m_Window.KillTimer(TIMER_SKYPE_PING);
    const bool bPending = IsCommandPending();
    const bool bBacklog = m_SkypeAPI.HasWaitingRequests();
    if (bPending || (!bBacklog && Ask("PING", "PONG"))) {
        m_Window.SetTimer(TIMER_SKYPE_PING, PING_INTERVAL);
    } else if (bBacklog || m_SkypeAPI.HasWaitingRequests()) {
        m_Window.SetTimer(TIMER_SKYPE_PING, SKYPE_REQUEST_TICK);
    } else if (!IsClosed()) {
        const _TraceStack trace("SkypeSocket::AfterSkypeAPILose");
        DropPendingCommands();
        m_SkypeAPI.mySendEvent(SkypeCommand::Kind::Detach);
        _OnSkypeAPILose();
    }
}

}  // namespace velbrin
