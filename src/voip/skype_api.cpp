#include "voip/skype_api.h"

#include "foundation/service.h"
#include "foundation/trace.h"
#include "platform/skype_link.h"
#include "platform/unicode.h"

#include <cstdio>

namespace velbrin {

std::atomic<bool> g_bSkypeConnectOK = false;
std::atomic<bool> g_bSkypeAvaliable = false;

namespace {

// Milliseconds.
constexpr double THREAD_START_POLL = 10;
constexpr double THREAD_TICK = 100'000;

std::atomic<uCWindow*> g_pNotifyWindow = nullptr;

SkypeLink& Link()
{
    return *Service<SkypeLink>::Provider();
}

// Blocks the main thread until the window has taken its copy.
void SkypeNotificationReceived(const char* szText)
{
    if (_TraceHelper.Sink())
        etlTrace("length = %d", Utf8ToUtf16(szText).GetLength());
    if (uCWindow* pWindow = g_pNotifyWindow)
        pWindow->SendMessage(WM_COPYDATA, ToParam(szText));
}

void SkypeAttachResponse(unsigned nCode)
{
    g_bSkypeConnectOK = nCode == SKYPE_ATTACH_OK;
}

void SkypeBecameAvailable()
{
    g_bSkypeAvaliable = true;
}

void SkypeBecameUnavailable()
{
    g_bSkypeAvaliable = false;
    g_bSkypeConnectOK = false;
}

constexpr SkypeDelegate g_SkypeDelegate{"Velbrin Carbon Applition", SkypeNotificationReceived,
                                        SkypeAttachResponse, SkypeBecameAvailable, SkypeBecameUnavailable};

}  // namespace

void TimerFiredCallback()
{
    std::unique_lock lock(myCmdList);
    if (myCmdList.empty())
        return;
    const SkypeCommand request = myCmdList.front();
    lock.unlock();

    switch (request.nKind) {
    case SkypeCommand::Kind::Attach: Connect(); break;
    case SkypeCommand::Kind::Detach: Disconnect(); break;
    case SkypeCommand::Kind::Send: Send(request.pszText); break;
    }

    lock.lock();
    myCmdList.erase(myCmdList.begin());
}

void Connect()
{
    if (g_bSkypeConnectOK || !g_bSkypeAvaliable)
        return;
    Link().SetSkypeDelegate(g_SkypeDelegate);
    Link().ConnectToSkype();
}

void Disconnect()
{
    Link().DisconnectFromSkype();
    g_bSkypeConnectOK = false;
}

int Send(const char* szText)
{
    if (!g_bSkypeConnectOK)
        return -1;
    if (!szText)
        return 0;
    if (!IsValidUtf8(szText)) {
        etlTrace("Not UTF-8, not sent: [%s]", szText);
        return -1;
    }
    Link().SendSkypeCommand(szText);
    return 0;
}

// Attach and detach join the queue at once, as texts do, so all keep the order in which they were raised.
void xSkypeAPI::mySendEvent(SkypeCommand::Kind nKind, const char* szText)
{
    {
        const std::scoped_lock lock(myCmdList);
        myCmdList.push_back({nKind, szText});
    }
    etlTrace(">p>[%s]", szText ? szText : "");
}

bool xSkypeAPI::HasWaitingRequests() const
{
    const std::scoped_lock lock(myCmdList);
    return !myCmdList.empty();
}

void xSkypeAPI::StartThread()
{
    if (m_pSkypeThread)
        return;
    g_pNotifyWindow = &m_Window;
    std::puts("Create m_pSkypeThread");
    std::fflush(stdout);

    m_Stop.Reset();
    m_bThreadStart = true;
    if (!m_Thread.Start([this] { mySkypeThread(); }))
        m_bThreadStart = false;
    while (!m_pSkypeThread && m_bThreadStart)
        etlSleep(THREAD_START_POLL);
}

void xSkypeAPI::Shutdown()
{
    m_Stop.Set();
    m_Thread.Join();
    g_pNotifyWindow = nullptr;
    SkypeBecameUnavailable();
    const std::scoped_lock lock(myCmdList);
    myCmdList.clear();
}

void xSkypeAPI::mySkypeThread()
{
    const _TraceStack trace("mySkypeThread()");
    m_pSkypeThread = &m_Stop;
    do {
        const _TraceStack tick("mySkypeThreadTimer()");
    } while (!m_Stop.Wait(THREAD_TICK));
    m_bThreadStart = false;
    m_pSkypeThread = nullptr;
}

}  // namespace velbrin
