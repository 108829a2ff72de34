#include "foundation/thread.h"
#include "platform/run_loop.h"
#include "platform/skype_link.h"
#include "tests/support/private_bus.h"
#include "tests/support/wait.h"

#include <deque>

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

using namespace testing;

std::mutex g_Mutex;
std::deque<std::string> g_Events;

void Note(std::string event)
{
    const std::scoped_lock lock(g_Mutex);
    g_Events.push_back(std::move(event));
}

// Waits for so many of the delegate's callbacks.
std::vector<std::string> Next(size_t nCount)
{
    std::vector<std::string> events;
    EXPECT_TRUE(WaitUntil([&] {
        const std::scoped_lock lock(g_Mutex);
        for (; events.size() < nCount && !g_Events.empty(); g_Events.pop_front())
            events.push_back(g_Events.front());
        return events.size() == nCount;
    }));
    return events;
}

constexpr SkypeDelegate DELEGATE{"Test", [](const char* szText) { Note(szText); },
                                 [](unsigned nCode) { Note("attach " + std::to_string(nCode)); },
                                 [] { Note("available"); }, [] { Note("unavailable"); }};

struct SessionBusLink : Test {
    SessionBusLink()
    {
        g_Events.clear();
        mainThread.Start([this] { pLoop->Run(); });
    }

    ~SessionBusLink() override { pLoop->Stop(); }

    void OnLoop(const std::function<void()>& task)
    {
        std::atomic<bool> bDone = false;
        pLoop->Post([&] {
            task();
            bDone = true;
        });
        ASSERT_TRUE(WaitUntil([&] { return bDone.load(); }));
    }

    void Connect()
    {
        OnLoop([this] {
            pLink->SetSkypeDelegate(DELEGATE);
            pLink->ConnectToSkype();
        });
    }

    void Attach()
    {
        client.Tell("start");
        Connect();
        ASSERT_THAT(Next(2), ElementsAre("available", "attach 1"));
    }

    void Send(const char* szCommand)
    {
        OnLoop([&] { pLink->SendSkypeCommand(szCommand); });
    }

    PrivateBus bus;
    BusClient client;
    std::unique_ptr<RunLoop> pLoop = CreateMainRunLoop();
    std::unique_ptr<SkypeLink> pLink = CreateSessionBusLink();
    xThread mainThread;
};

TEST_F(SessionBusLink, AnswersAndNotificationsKeepTheirOrder)
{
    Attach();
    client.Tell("mute FOCUS");
    std::vector<std::string> expected;
    OnLoop([&] {
        for (int nCall = 1; nCall <= 200; ++nCall) {
            pLink->SendSkypeCommand("CALL alice");
            pLink->SendSkypeCommand("FOCUS");
            expected.push_back("CALL " + std::to_string(nCall) + " STATUS ROUTING");  // the answer
            expected.push_back("CALL " + std::to_string(nCall) + " STATUS RINGING");  // unasked
        }
    });
    EXPECT_EQ(Next(expected.size()), expected);

    for (const std::string& text : {std::string(), std::string("%s%n \xC3\xA9"), std::string(65536, 'x')}) {
        client.Tell("notify " + text);
        EXPECT_THAT(Next(1), ElementsAre(text));
    }
}

TEST_F(SessionBusLink, AsksTheUserOnceAndHearsWhatFollowsTheConsent)
{
    for (const char* szOrder : {"refuse on", "greet hello", "start"})
        client.Tell(szOrder);
    Connect();
    EXPECT_THAT(Next(2), ElementsAre("available", "attach 0"));

    client.Tell("refuse off");
    client.Tell("hold");
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return client.Tell("held") == "1 done"; }));
    Connect();
    Connect();
    client.Tell("notify too early");
    client.Tell("release");
    EXPECT_THAT(Next(2), ElementsAre("attach 1", "hello"));
    Send("PING");
    EXPECT_THAT(Next(1), ElementsAre("PONG"));  // no second consent came before it
}

TEST_F(SessionBusLink, AfterADetachOnlyTheClientsComingAndGoingIsHeard)
{
    Attach();
    client.Tell("hold");
    Send("PING");
    ASSERT_TRUE(WaitUntil([&] { return client.Tell("held") == "1 done"; }));
    OnLoop([&] { pLink->DisconnectFromSkype(); });
    client.Tell("release");
    client.Tell("notify too late");
    client.Quit();
    EXPECT_THAT(Next(1), ElementsAre("unavailable"));

    BusClient successor({"hold", "start"});
    EXPECT_THAT(Next(1), ElementsAre("available"));
    Connect();
    bus.Kill();
    EXPECT_THAT(Next(2), ElementsAre("attach 0", "unavailable"));
    Connect();
    Send("PING");
}

TEST_F(SessionBusLink, NeverStartsTheClient)
{
    bus.Folder().Write("com.Skype.API.service", "[D-BUS Service]\nName=com.Skype.API\nExec=/usr/bin/touch " +
                                                    (bus.Folder() / "started").string() + "\n");
    Connect();
    EXPECT_THAT(Next(2), ElementsAre("attach 0", "unavailable"));
    EXPECT_FALSE(exists(bus.Folder() / "started"));
}

}  // namespace
}  // namespace velbrin::test
