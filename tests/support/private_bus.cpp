/*
 * Starts a dbus-daemon on a socket in a scratch folder, and a client process that obeys orders
 * sent as lines. The bus address goes into the environment, where processes started later inherit
 * it. Each order waits for one line in answer, which keeps the two sides in step.
 */
#include "tests/support/private_bus.h"

#include <gmock/gmock.h>

namespace velbrin::test {

PrivateBus::PrivateBus()
{
    const std::string address = "unix:path=" + (m_Folder / "bus").string();
    m_Folder.Write("bus.conf", "<busconfig><type>session</type><listen>" + address + "</listen><servicedir>" +
                                   m_Folder.Path().string() +
                                   "</servicedir><policy context='default'><allow own='*'/>"
                                   "<allow send_destination='*'/><allow receive_sender='*'/></policy>"
                                   "<limit name='max_replies_per_connection'>50000</limit></busconfig>");
    m_Daemon.emplace(ChildProcess::Words{"dbus-daemon", "--nofork", "--print-address",
                                         "--config-file=" + (m_Folder / "bus.conf").string()});
    std::optional<std::string> line;
    // Errors share the stream with the address, so other lines may come first. The daemon appends
    // its guid to the address, hence the comparison by prefix.
    do {
        line = m_Daemon->ReadLine();
    } while (line && !line->starts_with(address));
    EXPECT_TRUE(line) << "dbus-daemon did not start";
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
}

BusClient::BusClient(const ChildProcess::Words& orders) : m_Process({VELBRIN_BUS_CLIENT})
{
    for (const std::string& order : orders)
        Tell(order);
}

std::string BusClient::Tell(const std::string& order)
{
    m_Process.WriteLine(order);
    // A client that died or fell silent gives "", which fails the check below.
    std::string answer = m_Process.ReadLine().value_or("");
    EXPECT_THAT(answer, testing::EndsWith("done")) << order;
    return answer;
}

void BusClient::Quit()
{
    // Has to precede Wait, as the end of input is what tells the client to leave.
    m_Process.CloseInput();
    EXPECT_EQ(m_Process.Wait(), 0) << m_Process.ReadToEnd();
}

}  // namespace velbrin::test
