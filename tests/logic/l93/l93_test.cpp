/*
 * Checks how a box with a single telephone shares it between the ordinary line and the client's
 * calls: which side the relay connects, when bell and dial tone sound, and what the client is
 * told. Tests join settings into the text given to Start, then act on the hook, the line and the
 * client. ExpectAtRest states what must hold once everything is over, and so catches routines or
 * flags left behind. The tests of L93OnTheLine run once for each way of coming to talk on the
 * line, which SetUp brings about, and demand that the computer leaves that conversation alone.
 */
#include "app/velbrin_window.h"
#include "logic/l93/l93_phone.h"
#include "tests/support/phone_test.h"

namespace velbrin::test {
namespace {

using namespace testing;

// These settings end in a line break so that they can be joined with each other and with further
// text.
const std::string ON_PSTN = "bBoxDefaultPSTN = 1\n";
const std::string TURN_ON_STAR = "szBoxTurnCommand = *\n";
const std::string CALLS_MAY_WAIT = "bRefuseSkypeWhenPSTNTalking = 0\n";

struct L93 : PhoneTest {
    // The digits that begin the display name make 77 a number that finds bob.
    L93() : PhoneTest(sim::Model::L93) { client.AddContact({.handle = "bob", .displayName = "77 Bob"}); }

    // The cast to a reference throws if another kind of phone is in use, so the test stops instead
    // of reading a wrong object.
    static const L93_Phone& Box() { return dynamic_cast<const L93_Phone&>(*_VelbrinWindow.CurrentPhone()); }

    // One second of the line's ring.
    void Burst()
    {
        handset.SetLineRinging(true);
        Wait(1000);
        handset.SetLineRinging(false);
    }

    // Returns the milliseconds that passed. If the wait fails, the expectation reports it and the
    // time is returned nevertheless.
    template <class Condition>
    double TimeUntil(Condition isMet)
    {
        const double dStart = etlNow();
        EXPECT_TRUE(WaitUntil(isMet));
        return etlNow() - dStart;
    }

    void RestartClient()
    {
        client.Start();
        AwaitReady();
    }

    void ExpectAtRest()
    {
        EXPECT_EQ(Focused(), "_Box_IdleRoutine");
        // Only the idle routine may be left; a second one would be a remnant of the call or the
        // dialling before.
        EXPECT_EQ(Box().LiveRoutines().size(), 1);
        EXPECT_FALSE(Box().m_bPSTNBusy);
        const sim::HandsetState state = State();
        // Where the telephone rests depends on the stored setting, so the check suits tests with
        // and without ON_PSTN.
        EXPECT_TRUE(Stored("Device", "bBoxDefaultPSTN") == 1 ? state.IsOnPSTN() : state.IsOnVoip());
        EXPECT_FALSE(state.bRinging || state.bDialTone || state.bRefusePSTN);
    }
};

TEST_F(L93, DialsWhatWasTypedAndEndsTheCallOnTheHook)
{
    const struct {
        const char* szKeys;
        const char* szCommand;
    } cases[] = {{"123#", "CALL 123"}, {"*49#", "CALL *49"}, {"0049#", "CALL 0049"}, {"77#", "CALL bob"}};
    Start();
    for (const auto& [szKeys, szCommand] : cases) {
        SCOPED_TRACE(szKeys);
        Lift();
        EXPECT_TRUE(State().bDialTone && State().IsOnVoip() && State().bRefusePSTN);
        Press(szKeys[0]);
        EXPECT_FALSE(State().bDialTone);
        Type(szKeys + 1);
        EXPECT_EQ(Focused(), "_Box_ConnectRoutine");
        const unsigned nCallID = client.LiveCalls().at(0);
        // Calls with an odd number are answered and the others are not, so putting down is tried
        // both while talking and while still connecting.
        if (nCallID % 2) {
            Accept();
            EXPECT_EQ(Focused(), "_Box_TalkRoutine");
        }
        // A digit pressed after dialling sends the client nothing, as the exact list below shows.
        Type("5");
        PutDown();
        EXPECT_THAT(Commands(), ElementsAre("FOCUS", szCommand, SetStatus(nCallID, "FINISHED"), "MINIMIZE"));
        ExpectAtRest();
    }

    Lift();
    // Without a number, # is passed on as the client's YES button and no call is made.
    Type("#");
    PutDown();
    EXPECT_THAT(Commands(), ElementsAre("FOCUS", "BTN_RELEASED YES", "HOOK ON", "MINIMIZE"));
    ExpectAtRest();
}

TEST_F(L93, AnIncomingCallRingsWithItsCadenceUntilTheHandsetIsLifted)
{
    Start(ON_PSTN);
    const unsigned nCallID = client.Incoming("bob");
    TimeUntil([&] { return State().bRinging; });
    EXPECT_TRUE(State().IsOnVoip());
    // The cadence is one second of ringing and four of silence.
    EXPECT_NEAR(TimeUntil([&] { return !State().bRinging; }), 1000, 100);
    EXPECT_NEAR(TimeUntil([&] { return State().bRinging; }), 4000, 100);

    Lift();
    const int nRingStarts = State().nRingStarts;
    Burst();
    // Longer than the five seconds of a full cadence, so a bell that was still running would add a
    // start.
    Wait(6000);
    EXPECT_EQ(State().nRingStarts, nRingStarts);
    HangUp();
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(nCallID, "INPROGRESS"), "HOOK ON"));
    // The far end has gone, but the telephone stays on the computer's side until the handset is
    // down.
    EXPECT_TRUE(State().IsOnVoip());
    PutDown();
    ExpectAtRest();
}

TEST_F(L93, TheBellIsSilentInDoNotDisturbAndWhileTheHandsetIsLifted)
{
    Start();
    client.SetUserStatus("DND");
    const unsigned first = RingFrom("bob");
    Lift();
    client.SetUserStatus("ONLINE");
    const unsigned second = RingFrom("carol");
    // Covers both calls: the first was silent because of DND, the second because the handset was
    // lifted, although the status was ONLINE again.
    EXPECT_EQ(State().nRingStarts, 0);

    HangUp(first);
    // The second call was never answered, so putting down does not end it but lets the bell begin.
    PutDown();
    EXPECT_TRUE(State().bRinging);
    Lift();
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(first, "INPROGRESS"), SetStatus(second, "INPROGRESS")));
}

TEST_F(L93, ACallerWhoGivesUpDoesNotSilenceTheNext)
{
    Start();
    const unsigned first = RingFrom("bob");
    RingFrom("carol");
    HangUp(first);
    const int nRingStarts = State().nRingStarts;
    // Just over one cadence of 1000 and 4000 ms, so carol's bell must have started anew.
    Wait(5100);
    EXPECT_GT(State().nRingStarts, nRingStarts);
    HangUp();
    ExpectAtRest();
}

TEST_F(L93, AnErrorEndsOnlyDialling)
{
    Start("bDialPopupSkype = 0");
    Notify("ERROR 36 Not online");
    ExpectAtRest();

    Lift();
    // Not every error ends dialling: the tone survives this one and stops at the next. After that,
    // 1# no longer places a call.
    Notify("ERROR 2 Unknown command");
    EXPECT_TRUE(State().bDialTone);
    Notify("ERROR 36 Not online");
    EXPECT_FALSE(State().bDialTone);
    Type("1#");
    EXPECT_THAT(Commands(), ElementsAre("HOOK ON"));

    const unsigned nCallID = TalkWith("bob");
    // During a conversation even an error about a handle changes nothing; the FINISHED comes only
    // from the put-down.
    Notify("ERROR 34 Invalid user handle");
    PutDown();
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(nCallID, "FINISHED")));
    ExpectAtRest();
}

TEST_F(L93, TheLineKeepsTheTelephoneForSixSecondsAfterEachBurst)
{
    Start(CALLS_MAY_WAIT);
    Burst();
    const int nRelayMoves = State().nRelayMoves;
    client.Incoming("bob");
    // Each pause of four seconds is shorter than the six the line is granted, so every burst
    // renews the claim and bob waits without a bell or a relay move.
    for (int i = 0; i < 3; ++i) {
        Wait(4000);
        Burst();
    }
    EXPECT_TRUE(State().IsOnPSTN());
    EXPECT_EQ(State().nRelayMoves, nRelayMoves);
    EXPECT_EQ(State().nRingStarts, 0);

    // The six seconds count from the start of a burst. One of them has passed when Burst returns,
    // which leaves five.
    EXPECT_NEAR(TimeUntil([&] { return State().bRinging; }), 5000, 150);
    HangUp();
    ExpectAtRest();
}

TEST_F(L93, TheTurnCommandChangesSidesBothWays)
{
    Start(TURN_ON_STAR);
    Lift();
    // The tone and the refusal end at once, but the relay follows only about 1050 ms later.
    Tap('*');
    EXPECT_FALSE(State().bRefusePSTN || State().bDialTone);
    EXPECT_NEAR(TimeUntil([&] { return State().IsOnPSTN(); }), 1050, 100);

    Press('*');
    EXPECT_TRUE(State().IsOnVoip() && State().bDialTone);
    EXPECT_FALSE(Box().m_bPSTNBusy);
    Press('*');
    Type("1*");  // only at the start
    EXPECT_TRUE(State().IsOnPSTN());
    PutDown();
    // Each of the two visits to the computer's side brings the client forward and minimizes it
    // again.
    EXPECT_THAT(Commands(), ElementsAre("FOCUS", "MINIMIZE", "FOCUS", "MINIMIZE"));
    ExpectAtRest();
}

TEST_F(L93, ABoxThatRefusesNoCallsOnTheLineTurnsToItSooner)
{
    Start(TURN_ON_STAR + "bRefusePSTNWhenSkypeTalking = 0");
    Lift();
    EXPECT_TRUE(State().bDialTone && !State().bRefusePSTN);
    Tap('*');
    // About 150 ms instead of 1050, as no refusal on the line has to end first.
    EXPECT_NEAR(TimeUntil([&] { return State().IsOnPSTN(); }), 150, 100);
}

TEST_F(L93, ThePauseBeforeTheLineDoesNotCostTheLink)
{
    Start(ON_PSTN);
    // Moves the lift in steps of 25 ms across the 300 ms before the next keep-alive, so that the
    // pause before the relay turns overlaps it at different points.
    for (int nLead = 0; nLead <= 300; nLead += 25) {
        // Remembering the count makes sure that the PING waited for is a new one.
        const std::size_t nSeen = allCommands.size();
        TimeUntil([&] { return allCommands.size() > nSeen && allCommands.back() == "PING"; });
        Wait(5000 - nLead);
        Lift();
        PutDown();
        ASSERT_TRUE(rig.IsReady()) << "lifted " << nLead << " ms before a keep-alive";
    }
}

TEST_F(L93, DiallingOverAWaitingCallLeavesNothingBehind)
{
    Start(ON_PSTN + TURN_ON_STAR + CALLS_MAY_WAIT);
    for (const char* szStatus : {"MISSED", "INPROGRESS", "RINGING"}) {
        SCOPED_TRACE(szStatus);
        Lift();
        // The handset is lifted on the line, so bob can only wait; CALLS_MAY_WAIT keeps him from
        // being refused.
        const unsigned nWaiting = RingFrom("bob");
        Press('*');
        client.SetCallStatus(nWaiting, szStatus);
        Settle();
        // Turning to the computer's side gives a dial tone, which must stop only if the waiting
        // call is in progress. A missed or ringing one leaves the telephone free for dialling.
        EXPECT_EQ(State().bDialTone, !etlEquals(szStatus, "INPROGRESS"));
        Type("1#");
        PutDown();
        while (client.HangUp())
            Settle();
        ExpectAtRest();
    }
}

TEST_F(L93, RefusesCallsThatRingIntoAConversation)
{
    Start(ON_PSTN + "bRefuseSkypeWhenSkypeTalking = 1");
    Lift();
    EXPECT_EQ(client.CallStatus(RingFrom("bob")), "REFUSED");
    // Only incoming calls are refused. One placed at the computer goes ahead, but must not take
    // the telephone from the line.
    const unsigned nPlaced = client.Outgoing("bob");
    Settle();
    Accept();
    EXPECT_TRUE(State().IsOnPSTN());

    PutDown();
    // With the line free, the telephone goes to the placed call, and that conversation now turns
    // carol away.
    EXPECT_TRUE(State().IsOnVoip());
    EXPECT_EQ(client.CallStatus(RingFrom("carol")), "REFUSED");
    EXPECT_EQ(client.CallStatus(nPlaced), "INPROGRESS");
}

TEST_F(L93, QuittingWhileTheBellRingsLeavesAPlainTelephone)
{
    Start();
    RingFrom("bob");
    ASSERT_TRUE(State().bRinging && State().bRefusePSTN);
    Quit();
    // Once the program is gone nothing can move the relay, so it must leave the telephone on the
    // line, silent and able to take calls.
    EXPECT_TRUE(State().IsOnPSTN());
    EXPECT_FALSE(State().bRinging || State().bRefusePSTN);
}

TEST_F(L93, PluggedInItGoesToTheCallThatIsLive)
{
    Start(ON_PSTN);
    const auto replug = [&] {
        handset.Unplug();
        Wait(1500);
        handset.Plug();
        AwaitReady();
    };
    RingFrom("bob");
    replug();
    // The setting would have the box rest on the line, but a live call takes precedence when it
    // comes back.
    EXPECT_TRUE(State().IsOnVoip());
    EXPECT_GT(State().nRingStarts, 0);
    Lift();
    replug();
    EXPECT_TRUE(State().IsOnVoip());
    PutDown();
    EXPECT_THAT(client.LiveCalls(), IsEmpty());
    ExpectAtRest();
}

TEST_F(L93, ALineThatRingsAtTheStartKeepsTheTelephone)
{
    handset.SetLineRinging(true);
    Launch();
    Wait(3000);
    // The telephone is on the line before the program starts, so no relay move means that the
    // ringing was not cut off.
    EXPECT_EQ(State().nRelayMoves, 0);
}

// The values must stand in the same order as in NAMES below.
enum class Conversation {
    Dialled,
    TurnedTo,
    Answered,
    BeforeTheStart,
    BeforePluggingIn,
    DialledAfterALostLink,
    AnsweredAfterALostLink,
};

// Each way in which somebody comes to be talking on the line.
struct L93OnTheLine : L93, WithParamInterface<Conversation> {
    void SetUp() override
    {
        const Conversation how = GetParam();
        // In these two cases the telephone rests on the line and is dialled from there; in the
        // others it has to come over from the computer's side or is in use before the program sees
        // it.
        const bool bOnPSTN = how == Conversation::Dialled || how == Conversation::DialledAfterALostLink;
        handset.SetLifted(how == Conversation::BeforeTheStart);
        Start((bOnPSTN ? ON_PSTN : "") + TURN_ON_STAR + CALLS_MAY_WAIT);
        switch (how) {
        case Conversation::Dialled: Lift(); break;
        case Conversation::TurnedTo:
            Lift();
            Press('*');
            break;
        case Conversation::Answered:
            // Lifting within the six seconds after a burst answers the line.
            Burst();
            Lift();
            break;
        case Conversation::BeforeTheStart: EXPECT_EQ(State().nRelayMoves, 0); break;
        case Conversation::BeforePluggingIn:
            handset.Unplug();
            // The call rings and the handset is lifted while the box is unplugged. When it
            // returns, a lifted handset has to be taken for a conversation on the line, although
            // bob's call is live.
            RingFrom("bob");
            Lift();
            handset.Plug();
            AwaitReady();
            EXPECT_EQ(State().nRelayMoves, 0);
            HangUp();
            break;
        case Conversation::DialledAfterALostLink:
        case Conversation::AnsweredAfterALostLink:
            // The conversation with bob is cut off by the loss of the client. Digits or a burst
            // then put the line to use, and the returning client must not take the telephone back.
            RingFrom("bob");
            Lift();
            LoseClient();
            bOnPSTN ? Type("110") : Burst();
            RestartClient();
        }
        Settle();
        // The tests below begin with an empty list of commands.
        Commands();
    }
};

TEST_P(L93OnTheLine, NothingThatTheComputerDoesMovesARelay)
{
    const sim::HandsetState before = State();
    // Unmoved relays prove nothing unless the telephone is on the line to begin with.
    ASSERT_TRUE(before.IsOnPSTN());

    // Incoming, outgoing, answered and failed calls and a lost client follow one another; each
    // could tempt the box to ring or to turn.
    RingFrom("bob");
    HangUp();
    TalkWith("bob");
    HangUp();
    Notify("ERROR 34 Invalid user handle");
    client.Outgoing("bob");
    RingFrom("carol");
    LoseClient();
    RestartClient();
    RingFrom("bob");
    EXPECT_THAT(Commands(), IsEmpty());
    Quit();

    // Compared after Quit, so that leaving the program is covered too.
    EXPECT_EQ(State().nRelayMoves, before.nRelayMoves);
    EXPECT_EQ(State().nRingStarts, before.nRingStarts);
}

TEST_P(L93OnTheLine, PuttingTheHandsetDownFreesTheBoxEvenAfterALostLink)
{
    RingFrom("bob");
    LoseClient();
    PutDown();
    // The resting side differs between the cases: the line for the two that were dialled, the
    // computer's side for the others.
    ExpectAtRest();
}

std::string NameOf(const TestParamInfo<Conversation>& info)
{
    constexpr const char* NAMES[] = {"Dialled",
                                     "TurnedTo",
                                     "Answered",
                                     "BeforeTheStart",
                                     "BeforePluggingIn",
                                     "DialledAfterALostLink",
                                     "AnsweredAfterALostLink"};
    // The index is the position in the Values list below, not the value of the enumerator. A new
    // case must be put at the same place in both lists, or tests get wrong names or the array is
    // read past its end.
    return NAMES[info.index];
}

INSTANTIATE_TEST_SUITE_P(, L93OnTheLine,
                         Values(Conversation::Dialled, Conversation::TurnedTo, Conversation::Answered,
                                Conversation::BeforeTheStart, Conversation::BeforePluggingIn,
                                Conversation::DialledAfterALostLink, Conversation::AnsweredAfterALostLink),
                         NameOf);

}  // namespace
}  // namespace velbrin::test
