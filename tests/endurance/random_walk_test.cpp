// A seeded random walk through everything that a person, a handset and the client can do, on every model.
// VELBRIN_WALK_STEPS and VELBRIN_WALK_SEED in the environment give a longer or another walk.
#include "app/velbrin.h"
#include "app/velbrin_window.h"
#include "logic/framework/routine_phone.h"
#include "sim/clock_run_loop.h"
#include "sim/rig.h"
#include "sim/scratch_folder.h"
#include "sim/virtual_clock.h"

#include <random>
#include <set>

#include <gtest/gtest.h>

namespace velbrin::test {
namespace {

// With each rest the list of steps starts anew, so a failure prints at most 250 of them.
constexpr int STEPS_BETWEEN_RESTS = 250;
constexpr std::size_t MAX_CALLS = 8;  // live and past; each one costs the loader time

const std::vector<std::string> HANDLES{"alice", "bob", "carol", "dave", "+4930123", "Zo\xC3\xAB"};
const std::vector<std::string> PRESENCES{"ONLINE", "ONLINE", "AWAY", "DND", "OFFLINE", "SKYPEOUT"};
const std::vector<std::string> CALL_STATUSES{
    "ROUTING", "EARLYMEDIA", "RINGING", "INPROGRESS", "LOCALHOLD", "REMOTEHOLD", "FINISHED",
    "FAILED",  "MISSED",     "REFUSED", "BUSY",       "CANCELLED", "UNHEARD_OF"};
const std::vector<std::string> TEXTS{"ERROR 34",
                                     "ERROR 35",
                                     "ERROR 36",
                                     "ERROR 12",
                                     "MUTE ON",
                                     "MUTE OFF",
                                     "CONNSTATUS ONLINE",
                                     "CALLHISTORYCHANGED",
                                     "USER bob DISPLAYNAME 1 Bob"};

unsigned FromEnvironment(const char* szName, unsigned nDefault)
{
    const char* szValue = std::getenv(szName);
    return szValue ? static_cast<unsigned>(etlToNumber(szValue)) : nDefault;
}

// Null while there is no current phone, or when it is of another class; callers check before use.
RoutinePhone* Phone()
{
    return dynamic_cast<RoutinePhone*>(_VelbrinWindow.CurrentPhone());
}

// Empty when the routines are stacked as they must be.
std::string BrokenInvariant(const RoutinePhone& phone)
{
    // The addresses of the live routines are collected first, so that a stale pointer can be
    // recognised. Each home, focus, parent or child pointer is looked up in this set before it is
    // followed, and the order of the conditions below must keep that.
    std::set<const _Base_Routine*> live;
    for (const auto& pRoutine : phone.LiveRoutines())
        live.insert(pRoutine.get());
    const _Base_Routine* pHome = phone.HomeRoutine();
    if (!live.contains(pHome) || pHome->Parent() || pHome->CallData())
        return "the home routine is not a live root without a call";
    if (!live.contains(phone.CurrentRoutine()) || phone.CurrentRoutine()->Child())
        return "the focus is not on the top of a chain";

    std::set<unsigned> calls;
    for (const auto& pRoutine : phone.LiveRoutines()) {
        const _Base_Routine* pParent = pRoutine->Parent();
        const _Base_Routine* pChild = pRoutine->Child();
        if (pParent &&
            (!live.contains(pParent) || pParent->Child() != pRoutine.get() || pParent == pRoutine.get()))
            return std::string(pRoutine->Name()) + " is not its parent's child";
        if (pChild && (!live.contains(pChild) || pChild->Parent() != pRoutine.get()))
            return std::string(pRoutine->Name()) + " is not its child's parent";
        // Call data belongs on a root. As insert reports an ID that an earlier routine already
        // had, a second root for the same call fails here too.
        if (pRoutine->CallData() && (pParent || !calls.insert(pRoutine->CallData()->nCallID).second))
            return std::string(pRoutine->Name()) + " is not the one root of its call";
    }
    return "";
}

// Looks at the phone whenever the application thread has run out of messages.
class InspectingClock : public sim::VirtualClock {
public:
    void Sleep(double dTime) override
    {
        constexpr double IDLE_POLL = 5;
        // The idle message loop is recognised by its thread and by the length of its sleep. If
        // that length changed in the loop and not here, the check would stop running without any
        // test failing for it. The first finding is kept, since later ones may merely follow from
        // it.
        if (dTime == IDLE_POLL && broken.empty() && _ThreadHelper.GetThreadObject() == &_VelbrinThread &&
            Phone())
            broken = BrokenInvariant(*Phone());
        VirtualClock::Sleep(dTime);
    }

    std::string broken;
};

struct Variant {
    const char* szName;
    sim::Model model;
    std::uint16_t wFirmware;
    // The exact count of timers that the phone has at rest, so that one left behind by a routine
    // is noticed.
    int nIdleTimers;
    const char* szSettings = "";
};

// The names of the test instances are made from this text, so szName has to be unique and consist
// of letters, digits and underscores.
void PrintTo(const Variant& variant, std::ostream* pStream)
{
    *pStream << variant.szName;
}

class RandomWalk : public testing::TestWithParam<Variant> {
protected:
    struct Move {
        int nWeight;
        const char* szName;
        std::function<std::string()> Make;  // returns what it chose
    };

    RandomWalk()
    {
        // The settings and the contacts have to be in place before the rig starts, which is why
        // Start comes last.
        folder.Write("Custom.ini", std::string("[Device]\n") + GetParam().szSettings);
        client.AddContact({.handle = "alice", .fullName = "Alice", .mobile = "+44 7700 900123"});
        client.AddContact({.handle = "bob"});
        rig.Start();
    }

    // Gives 0 to nLimit - 1. A limit of 0 would divide by zero, so OneOf needs a list that is not
    // empty.
    int Below(std::size_t nLimit) { return static_cast<int>(random() % nLimit); }
    const std::string& OneOf(const std::vector<std::string>& texts) { return texts[Below(texts.size())]; }

    // A move that hands one of the choices to the action.
    Move Choice(int nWeight, const char* szName, const std::vector<std::string>& choices,
                const std::function<void(const std::string&)>& action)
    {
        // The copies matter: the choices and the action are arguments that may be gone when the
        // move is made. The choice is drawn anew at each call.
        return {nWeight, szName, [=, this] {
                    std::string choice = OneOf(choices);
                    action(choice);
                    return choice;
                }};
    }

    static Move Plain(int nWeight, const char* szName, const std::function<void()>& action)
    {
        return {nWeight, szName, [=] { return action(), std::string(); }};
    }

    unsigned SomeLiveCall()
    {
        // Without a live call the result is 0, and the moves hand that on to the client.
        const std::vector<unsigned> live = client.LiveCalls();
        return live.empty() ? 0 : live[Below(live.size())];
    }

    // Call n is dropped once call n + 8 exists: when call 9 has appeared, call 1 is hung up and
    // deleted. That leaves eight, and it works because no move deletes a call itself.
    void TrimHistory()
    {
        // The client's ids count up, so the oldest call is the first that is still there.
        while (!client.CallStatus(m_nOldestCall + MAX_CALLS).empty()) {
            client.HangUp(m_nOldestCall);
            client.DeleteCall(m_nOldestCall++);
        }
    }

    std::vector<Move> Moves()
    {
        using Text = const std::string&;
        std::vector<std::string> functionKeys = handset.Keys();
        // Without the one-character keys, the second press move gives the function keys a weight
        // of their own; a handset that has no others falls back to its full set.
        std::erase_if(functionKeys, [](Text key) { return key.size() == 1; });
        const auto tap = [this](Text key) {
            handset.KeyDown(key);
            etlSleep(Below(120));
            handset.KeyUp();
        };
        // The weights add up to 854, and 500 of them tap keys. What cripples the walk is rare and
        // its cure is frequent: unplug has 2 against 50 for plug, and a client that quits or goes
        // silent has 1 each against 30 for Revive.
        return {
            Choice(250, "press", handset.Keys(), tap),
            Choice(250, "press", functionKeys.empty() ? handset.Keys() : functionKeys, tap),
            Choice(15, "hold", {"UP", "DOWN"}, [this](Text key) { handset.KeyDown(key); }),
            Plain(40, "lift", [this] { handset.SetLifted(true); }),
            Plain(40, "put down", [this] { handset.SetLifted(false); }),
            Plain(8, "line rings", [this] { handset.SetLineRinging(true); }),
            Plain(20, "line is quiet", [this] { handset.SetLineRinging(false); }),
            Plain(3, "channel request", [this] { handset.RequestChannel(); }),
            Plain(3, "battery", [this] { handset.SetBattery(0xC0 + Below(0x40)); }),
            Choice(14, "incoming", HANDLES, [this](Text handle) { client.Incoming(handle); }),
            Choice(4, "outgoing", HANDLES, [this](Text handle) { client.Outgoing(handle); }),
            Plain(15, "accept", [this] { client.Accept(SomeLiveCall()); }),
            Plain(25, "hang up", [this] { client.HangUp(SomeLiveCall()); }),
            Choice(30, "call status", CALL_STATUSES,
                   [this](Text status) { client.SetCallStatus(SomeLiveCall(), status); }),
            Choice(20, "notify", TEXTS, [this](Text text) { client.Notify(text); }),
            Choice(5, "user status", PRESENCES, [this](Text status) { client.SetUserStatus(status); }),
            Choice(8, "presence of", HANDLES,
                   [this](Text handle) { client.SetContactStatus(handle, OneOf(PRESENCES)); }),
            Choice(4, "befriend", HANDLES, [this](Text handle) { client.Befriend({handle}); }),
            Choice(4, "unfriend", HANDLES, [this](Text handle) { client.Unfriend(handle); }),
            Plain(1, "client quits", [this] { client.Quit(); }),
            Plain(1, "client goes silent", [this] { client.SetSilent(true); }),
            Plain(30, "client is well", [this] { Revive(); }),
            Plain(2, "unplug", [this] { handset.Unplug(); }),
            Plain(50, "plug", [this] { PlugIn(); }),
            Plain(12, "seconds pass", [this] { etlSleep(Below(7000)); }),
        };
    }

    void Revive()
    {
        client.Start();
        client.SetSilent(false);
    }

    void PlugIn()
    {
        if (!handset.IsPlugged())
            handset.Plug();
    }

    void EndAllCalls()
    {
        // A command that is still queued may place one more.
        do {
            // HangUp without an ID is repeated until it reports nothing more to end.
            while (client.HangUp()) {
            }
            etlSleep(3000);
        } while (!client.LiveCalls().empty() || _VelbrinWindow.m_SkypeAPI.HasWaitingRequests());
    }

    // Ends everything, as a person would, and expects a phone at rest.
    void ExpectRest()
    {
        // The client and the handset come back first, since the steps after them need both to
        // react. Then key, line and receiver are released, and the pauses give pending timers time
        // to run out.
        Revive();
        PlugIn();
        handset.KeyUp();
        handset.SetLineRinging(false);
        handset.SetLifted(false);
        etlSleep(7000);
        EndAllCalls();
        etlSleep(11'000);

        const bool bHasHook = GetParam().model == sim::Model::K19 || GetParam().model == sim::Model::L93;
        // Four rounds take the phone back through screens that it may still show. A K19 or L93 is
        // lifted and put down for this, while the others press END.
        for (int nScreens = 0; nScreens < 4; ++nScreens) {
            // The cast gives both branches of the conditional the type void.
            bHasHook ? handset.SetLifted(true) : void(handset.KeyDown("END"));
            etlSleep(bHasHook ? 2000 : 300);
            bHasHook ? handset.SetLifted(false) : handset.KeyUp();
            etlSleep(700);
        }
        etlSleep(2000);

        // A failed ASSERT leaves this function alone; the walk itself stops at HasFailure in the
        // test body.
        ASSERT_NE(Phone(), nullptr);
        EXPECT_STREQ(Phone()->CurrentRoutine()->Name(), Phone()->HomeRoutine()->Name());
        EXPECT_EQ(Phone()->LiveRoutines().size(), 1);
        EXPECT_EQ(_VelbrinThread.CountTimers(Phone()), GetParam().nIdleTimers);
        EXPECT_EQ(_VelbrinWindow.m_listActiveCalls.size(), 0);
        EXPECT_FALSE(handset.State().bDialTone);
        EXPECT_EQ(handset.BadPackets(), 0);

        // A Q50 plays a sample of its ring once through and gets no stop for it: silent means no new start.
        const int nRingStarts = handset.State().nRingStarts;
        etlSleep(6000);
        EXPECT_EQ(handset.State().nRingStarts, nRingStarts);
        EXPECT_TRUE(!handset.State().bRinging || sim::NameOf(GetParam().model).starts_with("Q50"));
    }

    // The order of these members is their order of construction: the seed before the generator,
    // the clock, folder and loop before the rig that runs on them, and the two references after
    // the rig that they point into.
    const unsigned nSeed = FromEnvironment("VELBRIN_WALK_SEED", 1);
    std::mt19937 random{nSeed};
    InspectingClock clock;
    sim::ScratchFolder folder;
    sim::ClockRunLoop loop;
    sim::Rig rig{loop, folder.Path(), GetParam().model, GetParam().wFirmware};
    sim::Handset& handset = rig.handset;
    sim::Client& client = rig.client;

private:
    unsigned m_nOldestCall = 1;
};

TEST_P(RandomWalk, KeepsTheInvariantsAndAlwaysComesToRest)
{
    const unsigned nSteps = FromEnvironment("VELBRIN_WALK_STEPS", 2000);
    std::printf("seed %u, %u steps\n", nSeed, nSteps);  // at once: a sanitizer's finding ends the process
    std::fflush(stdout);

    const std::vector<Move> moves = Moves();
    std::vector<int> weights(moves.size());
    std::transform(moves.begin(), moves.end(), weights.begin(), std::mem_fn(&Move::nWeight));
    // Draws an index into moves, with chances in proportion to the weights, so both vectors must
    // keep the same order.
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());

    std::string steps;
    for (unsigned nStep = 1; nStep <= nSteps; ++nStep) {
        const Move& move = moves[pick(random)];
        steps += std::to_string(nStep) + ": " + move.szName + " " + move.Make() + "\n";
        TrimHistory();
        etlSleep(Below(300));

        // The last step is followed by a rest too, whatever the number of steps; the default of
        // 2000 makes eight rests.
        const bool bRest = nStep % STEPS_BETWEEN_RESTS == 0 || nStep == nSteps;
        if (bRest)
            ExpectRest();
        // This runs after each step, and HasFailure also catches the expectations that failed
        // inside ExpectRest.
        ASSERT_TRUE(clock.broken.empty() && !HasFailure())
            << clock.broken << "\nseed " << nSeed << "; the steps since the last rest:\n"
            << steps;
        if (bRest)
            steps.clear();
    }
}

// K19 and L93 come twice, with one firmware from each of the two ranges that their drivers accept:
// 0x230 and 0x400, 0x520 and 0x570. The settings steer some of the variants away from the
// defaults.
constexpr Variant VARIANTS[] = {
    {"Q50s", sim::Model::Q50s, 0x1C5, 1},
    {"Q50H", sim::Model::Q50H, 0x1100, 1, "bRefuseSkypeWhenSkypeTalking = 1\nbQ50InOutAsContacts = 0\n"},
    {"K19", sim::Model::K19, 0x230, 1},
    {"K19_LaterKeys", sim::Model::K19, 0x400, 1, "bDialPopupSkype = 0\n"},
    {"L93", sim::Model::L93, 0x520, 0, "szBoxTurnCommand = *\n"},
    {"L93_OnPSTN", sim::Model::L93, 0x570, 0,
     "szBoxTurnCommand = *\nbBoxDefaultPSTN = 1\nbRefuseSkypeWhenPSTNTalking = 0\n"},
    {"M57", sim::Model::M57, 0xA50, 1},
    {"V72", sim::Model::V72, 0xAB0, 2},
};

INSTANTIATE_TEST_SUITE_P(On, RandomWalk, testing::ValuesIn(VARIANTS), testing::PrintToStringParamName());

}  // namespace
}  // namespace velbrin::test
