#include "foundation/message_thread.h"

#include "foundation/trace.h"

namespace velbrin {
namespace {

// Milliseconds.
constexpr double IDLE_POLL = 5;
constexpr double SENDER_POLL = 10;
constexpr double PAUSE_AFTER_SENT_MESSAGE = 10;
constexpr double START_STOP_POLL = 1;

// Fresh timer ids have the top bit set; fixed, registered and allocated ones never do.
constexpr unsigned FRESH_TIMER_BIT = 0x80000000;

void Dispatch(const _uMSG& msg)
{
    msg.hWnd->MsgWindowProc(msg.message, msg.wParam, msg.lParam);
}

auto IsTimer(const uCWindow* pWindow, unsigned nIDEvent)
{
    return [=](const xWindowTimer& timer) { return timer.hWnd == pWindow && timer.nIDEvent == nIDEvent; };
}

}  // namespace

bool uCThread::Start()
{
    m_bRunning = false;
    if (!m_hThread.Start([this] { _ThisThreadProc(this); }))
        return false;
    while (!m_bRunning && !m_hThread.HasEnded())
        etlSleep(START_STOP_POLL);
    return m_bRunning;
}

void uCThread::Stop(uCWindow& mainWindow)
{
    mainWindow.PostMessage(WM_CLOSE);
    while (mainWindow.GetThread() && !m_hThread.HasEnded())
        etlSleep(START_STOP_POLL);
    m_hThread.Join();
}

void uCThread::_ThisThreadProc(uCThread* pThread)
{
    _ThreadHelper.RegisterCallingThread(pThread);
    if (pThread->_AtThreadBegin()) {
        pThread->Run();
        pThread->_AtThreadEnd();
    }
    _ThreadHelper.UnregisterCallingThread();
}

int uCThread::Run()
{
    m_bRunning = true;
    for (_uMSG msg;;) {
        if (!PeekMessage(msg))
            etlSleep(IDLE_POLL);
        else if (msg.message == WM_QUIT)
            return -1;
        else
            Dispatch(msg);
    }
}

void uCThread::PumpWhile(const std::function<bool(bool)>& keepWaiting)
{
    bool bQuitting = false;
    for (_uMSG msg; keepWaiting(bQuitting);) {
        if (!PeekMessage(msg))
            etlSleep(IDLE_POLL);
        else if (msg.message == WM_QUIT)
            bQuitting = true;
        else
            Dispatch(msg);
    }
    if (bQuitting) {
        const std::scoped_lock lock(m_Lock);
        m_listMessages.push_front({.message = WM_QUIT});
    }
}

bool uCThread::PostThreadMessage(uCWindow* pWindow, unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    const std::scoped_lock lock(m_Lock);
    if (uMsg == WM_QUIT || _WindowHelper.LivesOn(pWindow, this))
        m_listMessages.push_back({pWindow, uMsg, wParam, lParam});
    return true;
}

void uCThread::PostQuitMessage()
{
    if (uCThread* pThread = _ThreadHelper.GetThreadObject())
        pThread->PostThreadMessage(nullptr, WM_QUIT, 0, 0);
}

LRESULT uCThread::SendToWindow(uCWindow* pWindow, unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    if (_ThreadHelper.GetThreadObject() == this)
        return pWindow->MsgWindowProc(uMsg, wParam, lParam);
    return SendThreadMessage(pWindow, uMsg, wParam, lParam, INFINITE);
}

LRESULT uCThread::SendThreadMessage(uCWindow* pWindow, unsigned uMsg, WPARAM wParam, LPARAM lParam,
                                    std::uint32_t nTimeout)
{
    if (nTimeout == 0) {
        PostThreadMessage(pWindow, uMsg, wParam, lParam);
        return 0;
    }

    Queue::iterator node;
    {
        const std::scoped_lock lock(m_Lock);
        if (!_WindowHelper.LivesOn(pWindow, this))
            return SEND_FAILED;
        node = m_listMessages.push_back({pWindow, uMsg, wParam, lParam, true});
    }

    const double dDeadline = nTimeout == INFINITE ? FOREVER : etlNow() + nTimeout;
    for (;; etlSleep(SENDER_POLL)) {
        const bool bGiveUp = !_ThreadHelper.IsRegistered(this) || etlNow() > dDeadline;
        const std::scoped_lock lock(m_Lock);
        if (bGiveUp && node->nState == _uMSG::State::BeingHandled) {
            node->bSync = false;
            return SEND_FAILED;
        }
        if (bGiveUp || node->nState == _uMSG::State::Handled)
            return m_listMessages.take(node).lResult;
    }
}

uCThread::Queue::iterator uCThread::FindQueued(bool bSync)
{
    return std::find_if(m_listMessages.begin(), m_listMessages.end(), [=](const _uMSG& msg) {
        return msg.bSync == bSync && msg.nState == _uMSG::State::Queued;
    });
}

void uCThread::ProcessSentMessage()
{
    for (;; etlSleep(PAUSE_AFTER_SENT_MESSAGE)) {
        std::unique_lock lock(m_Lock);
        const Queue::iterator node = FindQueued(true);
        if (node == m_listMessages.end())
            return;
        node->nState = _uMSG::State::BeingHandled;
        const _uMSG msg = *node;

        lock.unlock();
        const LRESULT lResult = msg.hWnd->MsgWindowProc(msg.message, msg.wParam, msg.lParam);
        lock.lock();

        node->lResult = lResult;
        node->nState = _uMSG::State::Handled;
        if (!node->bSync)
            m_listMessages.erase(node);  // the sender gave up
    }
}

bool uCThread::PeekMessage(_uMSG& msg)
{
    ProcessSentMessage();
    {
        const std::scoped_lock lock(m_Lock);
        if (const Queue::iterator node = FindQueued(false); node != m_listMessages.end()) {
            msg = m_listMessages.take(node);
            return true;
        }
    }
    return PeekTimerMessage(msg);
}

void uCThread::ForgetWindow(const uCWindow* pWindow)
{
    const std::scoped_lock lock(m_Lock);
    m_listTimers.remove_if([=](const xWindowTimer& timer) { return timer.hWnd == pWindow; });
    m_listMessages.remove_if([=](_uMSG& msg) {
        if (msg.hWnd != pWindow || msg.nState != _uMSG::State::Queued)
            return false;
        msg.nState = _uMSG::State::Handled;  // a sender finds SEND_FAILED and frees the node itself
        return !msg.bSync;
    });
}

unsigned uCThread::SetTimer(uCWindow* pWindow, unsigned nIDEvent, unsigned uElapse)
{
    const std::scoped_lock lock(m_Lock);
    if (!_WindowHelper.LivesOn(pWindow, this))
        return 0;
    if (nIDEvent == 0)
        nIDEvent = FreshTimerID();
    auto timer = std::find_if(m_listTimers.begin(), m_listTimers.end(), IsTimer(pWindow, nIDEvent));
    if (timer == m_listTimers.end())
        timer = m_listTimers.AllocInsertAt(timer);
    *timer = {pWindow, nIDEvent, etlNow(), uElapse};
    return nIDEvent;
}

void uCThread::KillTimer(uCWindow* pWindow, unsigned nIDEvent)
{
    std::unique_lock lock(m_Lock);
    const auto timer = std::find_if(m_listTimers.begin(), m_listTimers.end(), IsTimer(pWindow, nIDEvent));
    if (timer != m_listTimers.end()) {
        m_listTimers.erase(timer);
        return;
    }
    lock.unlock();
    etlTrace("Warning : Kill non exist timer %X:%d", static_cast<unsigned>(ToParam(pWindow)), nIDEvent);
}

int uCThread::CountTimers(const uCWindow* pWindow) const
{
    const std::scoped_lock lock(m_Lock);
    return static_cast<int>(std::count_if(m_listTimers.begin(), m_listTimers.end(),
                                          [=](const xWindowTimer& timer) { return timer.hWnd == pWindow; }));
}

unsigned uCThread::FreshTimerID()
{
    for (;;) {
        const unsigned nIDEvent = FRESH_TIMER_BIT | m_nFreshTimerIDs++;
        if (std::none_of(m_listTimers.begin(), m_listTimers.end(),
                         [=](const xWindowTimer& timer) { return timer.nIDEvent == nIDEvent; }))
            return nIDEvent;
    }
}

bool uCThread::PeekTimerMessage(_uMSG& msg)
{
    const std::scoped_lock lock(m_Lock);
    const double dNow = etlNow();
    for (xWindowTimer& timer : m_listTimers) {
        if (timer.dLastTime + timer.uElapse < dNow) {
            timer.dLastTime = dNow;
            msg = {timer.hWnd, WM_TIMER, timer.nIDEvent};
            return true;
        }
    }
    return false;
}

uCThread* uCThreadHelper::GetThreadObject(pthread_t hThread)
{
    const std::scoped_lock lock(m_Lock);
    const int nSlot = m_mapThreads.find(hThread == CALLING_THREAD ? pthread_self() : hThread);
    return nSlot < 0 ? nullptr : m_mapThreads[nSlot].value;
}

bool uCThreadHelper::IsRegistered(const uCThread* pThread)
{
    const std::scoped_lock lock(m_Lock);
    return m_mapThreads.find_if([=](const auto& slot) { return slot.value == pThread; }) >= 0;
}

void uCThreadHelper::RegisterCallingThread(uCThread* pThread)
{
    const std::scoped_lock lock(m_Lock);
    auto& slot = m_mapThreads[m_mapThreads.AllocOneNode()];
    slot.key = pthread_self();
    slot.value = pThread;
}

void uCThreadHelper::UnregisterCallingThread()
{
    const std::scoped_lock lock(m_Lock);
    m_mapThreads.erase(pthread_self());
}

}  // namespace velbrin
