// The simulated VoIP client as a process on the session bus. It takes one order a line on standard input,
// answers "done" when all that the order caused has reached the bus, and quits at the end of the input.
#include "foundation/check.h"
#include "platform/linux/session_bus.h"
#include "platform/linux/skype_bus.h"
#include "platform/run_loop.h"
#include "sim/client/client.h"

#include <iostream>
#include <thread>
#include <utility>

namespace velbrin::test {
namespace {

using Variant = GLibPointer<GVariant, g_variant_unref>;

// All of it runs on the main loop.
class BusWire : public sim::ClientWire {
public:
    explicit BusWire(sim::Client& client)
        : m_Client(client), m_pBus(g_dbus_connection_new_for_address_sync(FindSessionBus(), BUS_CLIENT,
                                                                          nullptr, nullptr, nullptr))
    {
        VELBRIN_CHECK(m_pBus);
        ServeBusMethod(
            m_pBus.get(), SKYPE_INVOKE,
            [](auto, auto, auto, auto, auto, auto, GDBusMethodInvocation* pCall, void* pSelf) {
                static_cast<BusWire*>(pSelf)->OnInvoke(pCall);
            },
            this);
        m_Client.Quit();
        m_Client.SetWire(this);
    }

    void Notify(const std::string& text) override { NotifyPeer(m_Program.c_str(), text); }

    void SetPresent(bool bPresent) override
    {
        if (bPresent)
            AskBus("RequestName", g_variant_new("(su)", SKYPE_BUS_NAME, 0));
        else
            AskBus("ReleaseName", g_variant_new("(s)", SKYPE_BUS_NAME));
    }

    // What any process on the bus can do.
    void NotifyEveryone(const std::string& text)
    {
        const Variant pNames(g_variant_get_child_value(AskBus("ListNames").get(), 0));
        const GLibPointer<const char*> pList(g_variant_get_strv(pNames.get(), nullptr));
        for (const char** pName = pList.get(); *pName; ++pName)
            NotifyPeer(*pName, text);
    }

    // From now on calls wait, as they do while the user is asked or the client hangs.
    void HoldCalls() { m_bHolding = true; }
    size_t CountHeldCalls() const { return m_HeldCalls.size(); }

    void AnswerHeldCalls()
    {
        m_bHolding = false;
        for (GDBusMethodInvocation* pCall : std::exchange(m_HeldCalls, {}))
            OnInvoke(pCall);
    }

    // The bus works through a connection's messages in order, so any answer of its own will do.
    void WaitForDelivery() { AskBus("GetId"); }

    // Sent right behind every "OK".
    std::string greeting;

private:
    void OnInvoke(GDBusMethodInvocation* pCall)
    {
        if (m_bHolding)
            return m_HeldCalls.push_back(pCall);
        m_Program = g_dbus_method_invocation_get_sender(pCall);
        const std::string command = TextIn(g_dbus_method_invocation_get_message(pCall));
        m_Client.Invoke(command, [&](const std::string& answer) {
            g_dbus_method_invocation_return_value(pCall, g_variant_new("(s)", answer.c_str()));
            if (answer == "OK" && !greeting.empty())
                Notify(greeting);
        });
    }

    void NotifyPeer(const char* szPeer, const std::string& text)
    {
        g_dbus_connection_send_message(m_pBus.get(), NewBusCall(szPeer, SKYPE_NOTIFY, text.c_str()).get(),
                                       G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr, nullptr);
    }

    Variant AskBus(const char* szMethod, GVariant* pArguments = nullptr)
    {
        return Variant(g_dbus_connection_call_sync(
            m_pBus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", szMethod,
            pArguments, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
    }

    sim::Client& m_Client;
    GObjectPointer<GDBusConnection> m_pBus;
    std::string m_Program;  // the last caller
    bool m_bHolding = false;
    std::vector<GDBusMethodInvocation*> m_HeldCalls;
};

// "<order> <text>"
void Obey(const std::string& line, sim::Client& client, BusWire& wire)
{
    const std::string order = line.substr(0, line.find(' '));
    const std::string text = line.substr(std::min(order.size() + 1, line.size()));
    const std::map<std::string, std::function<void()>> orders{
        {"start", [&] { client.Start(); }},
        {"contact", [&] { client.AddContact({text}); }},
        {"history", [&] { client.AddCall({text}); }},
        {"incoming", [&] { client.Incoming(text); }},
        {"accept", [&] { client.Accept(); }},
        {"hangup", [&] { client.HangUp(); }},
        {"refuse", [&] { client.SetRefuseAttach(text == "on"); }},
        {"mute", [&] { client.Override(text, ""); }},
        {"greet", [&] { wire.greeting = text; }},
        {"notify", [&] { wire.Notify(text); }},
        {"intrude", [&] { wire.NotifyEveryone(text); }},
        {"hold", [&] { wire.HoldCalls(); }},
        {"held", [&] { std::cout << wire.CountHeldCalls() << ' '; }},
        {"release", [&] { wire.AnswerHeldCalls(); }},
    };
    VELBRIN_CHECK(orders.contains(order));
    orders.at(order)();
    wire.WaitForDelivery();
    std::cout << "done" << std::endl;
}

}  // namespace
}  // namespace velbrin::test

int main()
{
    using namespace velbrin;

    const auto pLoop = CreateMainRunLoop();
    sim::Client client;
    test::BusWire wire(client);
    const std::jthread reader([&] {
        for (std::string line; std::getline(std::cin, line);)
            pLoop->Post([&, line] { test::Obey(line, client, wire); });
        pLoop->Post([&] { pLoop->Stop(); });
    });
    pLoop->Run();
}
