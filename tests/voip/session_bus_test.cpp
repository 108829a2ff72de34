// The VoIP state against a client in another process, on a real bus and the real clock.
#include "foundation/service.h"
#include "platform/skype_link.h"
#include "tests/support/private_bus.h"
#include "tests/support/voip_host.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

using namespace testing;

// The order of the members matters. The bus comes first, so that the client and the link find its
// address; the client has its records before the host attaches; and the link outlives the host
// that uses it. Each test starts with alice and the past call 1 loaded.
struct VoipOnTheBus : Test {
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Await("GET_NEW_CONTACT alice"));
        ASSERT_NO_FATAL_FAILURE(Await("GET_NEW_CALL 1"));
    }

    // Leaves in `told` all that the host was told meanwhile.
    void Await(const std::string& event)
    {
        ASSERT_TRUE(WaitUntil([&] {
            // TakeEvents empties the host's list, so the texts are gathered here. A text from an
            // earlier wait still meets a later one.
            for (std::string& fresh : host.TakeEvents())
                told.push_back(std::move(fresh));
            return std::find(told.begin(), told.end(), event) != told.end();
        })) << event;
    }

    void ExpectLists(const std::vector<std::string>& contacts, const std::vector<unsigned>& activeCalls,
                     const std::vector<unsigned>& history)
    {
        host.Do([&] {
            EXPECT_EQ(HandlesIn(host.m_listOnlineContacts), contacts);
            EXPECT_EQ(IDsIn(host.m_listActiveCalls), activeCalls);
            EXPECT_THAT(IDsIn(host.m_listHistoryCalls), UnorderedElementsAreArray(history));
        });
    }

    std::vector<std::string> told;
    PrivateBus bus;
    BusClient client{{"contact alice", "history alice", "start"}};
    std::unique_ptr<RunLoop> pLoop = CreateMainRunLoop();
    std::unique_ptr<SkypeLink> pLink = CreateSessionBusLink();
    Service<SkypeLink> link{*pLink};
    VoipHost host{*pLoop};
};

TEST_F(VoipOnTheBus, FollowsACallAndIgnoresAThirdProcess)
{
    client.Tell("incoming alice");
    Await("GET_NEW_CALL 2");
    // Both orders have been answered when the constructor returns, so they precede the accept
    // below.
    const BusClient intruder({"intrude CALL 2 STATUS FINISHED", "intrude USER alice ONLINESTATUS OFFLINE"});
    client.Tell("accept");
    Await("CALL 2 STATUS INPROGRESS");
    // Checked before the hang-up, after which FINISHED is a proper text.
    EXPECT_THAT(told, Each(AllOf(Not(HasSubstr("FINISHED")), Not(HasSubstr("OFFLINE")))));
    ExpectLists({"alice"}, {2}, {1});

    client.Tell("hangup");
    Await("CALL 2 STATUS FINISHED");
    ExpectLists({"alice"}, {}, {1, 2});
}

TEST_F(VoipOnTheBus, ReloadsFromTheSuccessorOfAClientThatQuit)
{
    client.Quit();
    // The one call is call 1 from the history, still listed when the loss is reported.
    Await("lost with 1 calls");
    ExpectLists({}, {}, {});

    const BusClient successor({"contact bob", "start"});
    Await("GET_NEW_CONTACT bob");
    // The successor has records of its own, so nothing of alice may remain.
    ExpectLists({"bob"}, {}, {});
}

TEST_F(VoipOnTheBus, ReloadsFromAClientThatWasSilent)
{
    client.Tell("hold");
    Await("lost with 1 calls");
    ExpectLists({}, {}, {});

    // Without this, the GET_NEW_CALL 1 from the set-up would end the last wait at once.
    told.clear();
    client.Tell("contact bob");
    client.Tell("release");
    Await("GET_NEW_CONTACT bob");
    Await("GET_NEW_CALL 1");
    // The same process kept its records, so alice and call 1 return next to the new contact.
    ExpectLists({"alice", "bob"}, {}, {1});
}

}  // namespace
}  // namespace velbrin::test
