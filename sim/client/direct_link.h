#pragma once

#include "foundation/service.h"
#include "platform/run_loop.h"
#include "platform/skype_link.h"
#include "sim/client/client.h"

namespace velbrin::sim {

// Joins the program to a client in the same process, for as long as it lives. Like the bus, it delivers
// everything later, from the run loop, which must not run again once the link is gone.
class DirectLink : public SkypeLink, private ClientWire {
public:
    DirectLink(Client& client, RunLoop& loop);
    ~DirectLink() override;

    void SetSkypeDelegate(const SkypeDelegate& delegate) override { m_Delegate = delegate; }
    void ConnectToSkype() override;
    void SendSkypeCommand(const char* szCommand) override;
    void DisconnectFromSkype() override { m_bAttached = false; }

private:
    void Notify(const std::string& text) override;
    void SetPresent(bool bPresent) override;

    Client& m_Client;
    RunLoop& m_Loop;
    SkypeDelegate m_Delegate;
    bool m_bAttached = false;
    Service<SkypeLink> m_Service{*this};
};

}  // namespace velbrin::sim
