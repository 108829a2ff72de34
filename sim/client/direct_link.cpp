/*
 * Hands the program's commands straight to the client, and posts answers, texts and changes of
 * presence to the run loop, so that the delegate is called without the client's lock.
 */
#include "sim/client/direct_link.h"

namespace velbrin::sim {

DirectLink::DirectLink(Client& client, RunLoop& loop) : m_Client(client), m_Loop(loop)
{
    m_Client.SetWire(this);
}

DirectLink::~DirectLink()
{
    m_Client.SetWire(nullptr);
}

void DirectLink::ConnectToSkype()
{
    m_Client.Invoke(std::string("NAME ") + m_Delegate.szApplicationName, [this](const std::string& answer) {
        m_Loop.Post([this, bAccepted = answer == "OK"] {
            m_bAttached = bAccepted;
            m_Delegate.AttachResponse(bAccepted ? SKYPE_ATTACH_OK : SKYPE_ATTACH_REFUSED);
        });
    });
}

void DirectLink::SendSkypeCommand(const char* szCommand)
{
    m_Client.Invoke(szCommand, [this](const std::string& answer) {
        if (!answer.empty())
            Notify(answer);
    });
}

void DirectLink::Notify(const std::string& text)
{
    m_Loop.Post([this, text] {
        // Looked at on delivery, so that DisconnectFromSkype also drops texts that are still
        // queued.
        if (m_bAttached)
            m_Delegate.NotificationReceived(text.c_str());
    });
}

void DirectLink::SetPresent(bool bPresent)
{
    m_Loop.Post([this, bPresent] {
        // Going away detaches; coming back does not attach again, which takes another
        // ConnectToSkype.
        m_bAttached &= bPresent;
        if (const auto callback = bPresent ? m_Delegate.BecameAvailable : m_Delegate.BecameUnavailable)
            callback();
    });
}

}  // namespace velbrin::sim
