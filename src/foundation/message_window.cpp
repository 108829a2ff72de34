#include "foundation/message_window.h"

#include "foundation/message_thread.h"

namespace velbrin {

uCWindow::~uCWindow()
{
    if (m_bRegistered)
        Detach();
}

bool uCWindow::ProcessWindowMessage(unsigned /*uMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/,
                                    LRESULT& /*lResult*/)
{
    return false;
}

LRESULT uCWindow::MsgWindowProc(unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (ProcessWindowMessage(uMsg, wParam, lParam, lResult))
        return lResult;
    if (uMsg == WM_CLOSE)
        DestroyWindow();
    return 0;
}

bool uCWindow::CreateMsgWindow(const char* /*szName*/, uCWindow* /*pParent*/)
{
    m_pThread = _ThreadHelper.GetThreadObject();
    m_bRegistered = true;
    _WindowHelper.Add(this);
    SendMessage(WM_CREATE);
    return true;
}

void uCWindow::DestroyWindow()
{
    SendMessage(WM_DESTROY);
    Detach();
    MsgWindowProc(WM_NCDESTROY, 0, 0);
}

// Out of the table first: from then on the thread queues nothing more for this window.
void uCWindow::Detach()
{
    _WindowHelper.Remove(this);
    m_bRegistered = false;
    if (uCThread* pThread = m_pThread)
        pThread->ForgetWindow(this);
    m_pThread = nullptr;
}

LRESULT uCWindow::SendMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    uCThread* pThread = m_pThread;
    if (pThread)
        return pThread->SendToWindow(this, uMsg, wParam, lParam);
    // A window created on a thread without a message loop can only be called directly.
    if (m_bRegistered && !_ThreadHelper.GetThreadObject())
        return MsgWindowProc(uMsg, wParam, lParam);
    return SEND_FAILED;
}

void uCWindow::PostMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uCThread* pThread = m_pThread)
        pThread->PostThreadMessage(this, uMsg, wParam, lParam);
}

unsigned uCWindow::SetTimer(unsigned nIDEvent, unsigned uElapse)
{
    uCThread* pThread = m_pThread;
    return pThread ? pThread->SetTimer(this, nIDEvent, uElapse) : 0;
}

void uCWindow::KillTimer(unsigned nIDEvent)
{
    if (uCThread* pThread = m_pThread)
        pThread->KillTimer(this, nIDEvent);
}

void uCWindow::CloseInPlace()
{
    uCThread* pThread = m_pThread;
    if (!pThread)
        return;
    PostMessage(WM_CLOSE);
    pThread->PumpWhile([this](bool /*bQuitting*/) { return m_pThread != nullptr; });
}

void uCWindowHelper::Add(uCWindow* pWindow)
{
    const std::scoped_lock lock(m_Lock);
    m_listWindows.push_back(pWindow);
}

void uCWindowHelper::Remove(uCWindow* pWindow)
{
    const std::scoped_lock lock(m_Lock);
    m_listWindows.remove(pWindow);
}

bool uCWindowHelper::LivesOn(uCWindow* pWindow, const uCThread* pThread) const
{
    const std::scoped_lock lock(m_Lock);
    return m_listWindows.contains(pWindow) && pWindow->GetThread() == pThread;
}

}  // namespace velbrin
