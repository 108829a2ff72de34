#include "app/velbrin_window.h"

#include "foundation/message_thread.h"
#include "foundation/trace.h"

namespace velbrin {

VelbrinWindow::VelbrinWindow()
    : PhoneManger(static_cast<uCWindow&>(*this), static_cast<PhoneHost&>(*this)),
      SkypeManger(static_cast<uCWindow&>(*this))
{
}

bool VelbrinWindow::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    lResult = 0;
    if (uMsg == WM_TIMER && wParam == TIMER_PHONE_MIC_VOLUME)
        RefreshMICVolume();

    switch (uMsg) {
    case WM_CREATE: OnCreate(); return true;
    case WM_DESTROY: OnDestroy(); return true;
    case WM_CLOSE: OnClose(); return true;
    default:
        return PhoneManger::ProcessWindowMessage(uMsg, wParam, lParam, lResult) ||
               SkypeManger::ProcessWindowMessage(uMsg, wParam, lResult);
    }
}

void VelbrinWindow::OnCreate()
{
    const _TraceStack trace("VelbrinWindow::OnCreate");
    LoadConfig();
    StartDetection();
    StartAttaching();
}

void VelbrinWindow::OnDestroy()
{
    const _TraceStack trace("VelbrinWindow::OnDestroy");
    DisconnectFromSkype();
    DisconnectFromPhone();
}

void VelbrinWindow::OnClose()
{
    const _TraceStack trace("VelbrinWindow::OnClose");
    DestroyWindow();
    uCThread::PostQuitMessage();
}

void VelbrinWindow::OnSkypeLost()
{
    if (LogicPhone* pPhone = CurrentPhone())
        pPhone->_AfterSkypeLose();
}

void VelbrinWindow::OnRecordsExpire()
{
    if (LogicPhone* pPhone = CurrentPhone())
        pPhone->_BeforeRecordsFree();
}

void VelbrinWindow::QueueCommand(const char* szCommand)
{
    m_SkypeAPI.mySendEvent(SkypeCommand::Kind::Send, szCommand);
}

}  // namespace velbrin
