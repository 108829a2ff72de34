/*
 * Runs the VoIP state on a window's thread while a second thread runs the loop, and keeps what the
 * state reports as lines of text. Texts come in as window messages, losses and expiries as virtual
 * calls; all end in Note, whose lock lets the test collect them from its own thread.
 */
#include "tests/support/voip_host.h"

#include "voip/messages.h"

namespace velbrin::test {

VoipHost::VoipHost(RunLoop& loop) : SkypeManger(static_cast<uCWindow&>(*this)), m_Loop(loop)
{
    m_Loop.AddTimer(SKYPE_REQUEST_TICK, TimerFiredCallback);
    // The window must exist before attaching starts, and both belong on its thread.
    Do([this] {
        CreateMsgWindow("host");
        StartAttaching();
    });
    g_bSkypeAvaliable = true;
    m_MainThread.Start([this] { m_Loop.Run(); });
}

VoipHost::~VoipHost()
{
    // The loop ends first, so its timer cannot fire into a window that is closing.
    m_Loop.Stop();
    m_MainThread.Join();
    PostMessage(WM_CLOSE);
    m_Thread.Quit();
    Shutdown();
}

std::vector<std::string> VoipHost::TakeEvents()
{
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Events, {});
}

bool VoipHost::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    if (uMsg != WM_SKYPE_TEXT_MESSAGE)
        return SkypeManger::ProcessWindowMessage(uMsg, wParam, lResult);
    std::string text = PointerIn<const char>(wParam);
    // The text decides what lParam points to: a call for GET_NEW_CALL, otherwise a contact. Call 2
    // is noted as "GET_NEW_CALL 2".
    if (lParam && text == GET_NEW_CALL)
        text += " " + std::to_string(PointerIn<_CallInfo>(lParam)->nCallID);
    else if (lParam)
        text += std::string(" ") + PointerIn<_ContactInfo>(lParam)->strHandle.c_str();
    Note(text);
    return true;
}

void VoipHost::OnSkypeLost()
{
    // The count shows whether the calls were still listed at the moment of the report.
    Note("lost with " + std::to_string(m_listAllCalls.size()) + " calls");
}

void VoipHost::OnRecordsExpire()
{
    Note("expired with " + std::to_string(m_listAllCalls.size()) + " calls");
}

void VoipHost::Note(std::string event)
{
    const std::scoped_lock lock(m_Mutex);
    m_Events.push_back(std::move(event));
}

std::vector<std::string> HandlesIn(const _listContactsInfo& list)
{
    std::vector<std::string> handles;
    for (const _ContactInfo* pContact : list)
        handles.emplace_back(pContact->strHandle.c_str());
    return handles;
}

std::vector<unsigned> IDsIn(const _listCallInfo& list)
{
    std::vector<unsigned> ids;
    for (const _CallInfo* pCall : list)
        ids.push_back(pCall->nCallID);
    return ids;
}

}  // namespace velbrin::test
