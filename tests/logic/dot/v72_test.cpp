// What only the cordless handset has: its base, its speaker and its battery.
#include "tests/logic/dot/dot_test.h"

#include <set>

namespace velbrin::test {
namespace {

using namespace testing;

struct V72 : DotTest {
    V72() : DotTest(sim::Model::V72) {}

    // Settles before it reads the state, so the address returned is the one chosen for this
    // request.
    int RequestChannel()
    {
        handset.RequestChannel();
        Settle();
        return State().nChannel;
    }
};

TEST_F(V72, LiftingAnswersAndPuttingDownHangsUp)
{
    Start();
    RingFrom("alice");
    EXPECT_TRUE(State().bSpeaker);
    Lift();
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(1, "INPROGRESS"), "SET MUTE OFF"));
    EXPECT_FALSE(State().bSpeaker);
    EXPECT_TRUE(HasInBody(PICTURE_TALKING));
    Press(KEY_UP);  // the volume screen gives way
    PutDown();
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(1, "FINISHED")));

    // The handset is already lifted when bob rings, so nothing answers him. Putting it down turns
    // him away: FINISHED comes without an INPROGRESS before it.
    Lift();
    RingFrom("bob");
    PutDown();
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(2, "FINISHED")));
    EXPECT_FALSE(State().bSpeaker);
}

TEST_F(V72, AHandsFreeCallGoesOnInTheBase)
{
    Start();
    RingFrom("alice");
    Press(KEY_HANDFREE);
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(1, "INPROGRESS")));
    EXPECT_TRUE(State().bSpeaker);
    Lift();
    EXPECT_FALSE(State().bSpeaker);

    // With the handset lifted the key does not switch the speaker on at once. It lights the lamp
    // briefly and makes the next put-down move the call to the base instead of ending it.
    Tap(KEY_HANDFREE);
    EXPECT_TRUE(State().bSpeakerLamp);
    Wait(250);
    EXPECT_FALSE(State().bSpeakerLamp);
    EXPECT_FALSE(State().bSpeaker);
    PutDown();
    EXPECT_TRUE(State().bSpeaker);
    EXPECT_THAT(Commands(), IsEmpty());

    // With the handset in the base, the same key ends the call.
    Press(KEY_HANDFREE);
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(1, "FINISHED")));
    EXPECT_FALSE(State().bSpeaker);
}

TEST_F(V72, PluggingInDuringACallDoesNotCountAsPuttingDown)
{
    Start();
    TalkWith("alice");
    handset.Unplug();
    Wait(1000);
    handset.Plug();
    AwaitReady();
    // If plugging in were taken for putting the handset down, the call would have ended, with a
    // FINISHED among the commands.
    EXPECT_EQ(Focused(), "_DotV_TalkRoutine");
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(V72, TheSpeakerBetweenCallsAndTheBaseWhileDialling)
{
    Start("bPhoneAsSpeaker = 1");
    EXPECT_TRUE(State().bSpeaker);
    // Between calls the hands-free key switches the idle speaker, and the choice is stored as well
    // as applied.
    PressAll({KEY_RING, KEY_HANDFREE});
    EXPECT_TRUE(IsIdle());
    EXPECT_FALSE(State().bSpeaker);
    EXPECT_EQ(Stored("Device", "bPhoneAsSpeaker"), 0);
    PressAll({KEY_HANDFREE, KEY_SWITCH});
    EXPECT_TRUE(State().bSpeaker);
    Lift();
    EXPECT_FALSE(State().bSpeaker);

    // A number that is only typed does not go on in the base as a call would: putting the handset
    // down drops it and returns to idle.
    PressAll({'1', KEY_HANDFREE});
    EXPECT_FALSE(State().bSpeaker);
    PutDown();
    EXPECT_TRUE(IsIdle());
    EXPECT_THAT(Commands(), ElementsAre("FOCUS", "HOOK ON", "MINIMIZE"));
    PressAll({'1', KEY_HANDFREE, KEY_END});
    EXPECT_TRUE(State().bSpeaker);
    EXPECT_THAT(Commands(), ElementsAre("FOCUS", "HOOK ON", "MINIMIZE"));

    Type("1#");
    EXPECT_TRUE(HasInBody(PICTURE_CONNECTING_STATIC));
    HangUp();
    EXPECT_FALSE(State().bSpeaker);
}

TEST_F(V72, TheBatteryFillsUpInTheBaseUntilItIsFull)
{
    handset.SetBattery(0xE0);
    Start();
    const std::vector<int> frames = Frames(PICTURE_BATTERY, 97, 3, 3000);
    // The picture steps about every 300 ms, and whether 3000 ms show ten or eleven of them depends
    // on where in a step the watching begins.
    EXPECT_THAT(frames.size(), AnyOf(10, 11));
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], (frames[i - 1] + 1) % 6);

    // Out of the base the same battery value gives one still picture, 3.
    Lift();
    EXPECT_THAT(Frames(PICTURE_BATTERY, 97, 3, 3000), ElementsAre(3));
    handset.SetBattery(0xF0);
    PutDown();
    Wait(11'000);
    // At 0xF0 the battery counts as full, so picture 5 stands still even in the base.
    EXPECT_THAT(Frames(PICTURE_BATTERY, 97, 3, 3000), ElementsAre(5));
}

TEST_F(V72, EachChannelRequestGetsAnotherAddressFromTheRange)
{
    Start("nV72MinChannelAddress = 10\nnV72MaxChannelAddress = 13");
    std::set<int> addresses;
    for (int i = 0; i < 40; ++i) {
        const int nBefore = State().nChannel;
        EXPECT_NE(RequestChannel(), nBefore);
        addresses.insert(State().nChannel);
    }
    // The maximum itself is not used: 10 to 13 yields 10, 11 and 12. Forty requests give each of
    // them ample chance to turn up.
    EXPECT_THAT(addresses, ElementsAre(10, 11, 12));
}

TEST_F(V72, ARangeOfOneAddressDoesNotHoldThePhoneUp)
{
    // No other address exists here, so insisting on a different one would never end. The contact
    // list that opens afterwards shows that the phone still responds.
    Start("nV72MinChannelAddress = 7\nnV72MaxChannelAddress = 7");
    EXPECT_EQ(RequestChannel(), 7);
    EXPECT_EQ(RequestChannel(), 7);
    Press(KEY_CONTACTS);
    EXPECT_EQ(Focused(), "_DotV_ContactListRoutine");
}

TEST_F(V72, TheChannelStaysWhenItsChoiceIsSwitchedOff)
{
    Start("bV72AutoSelectChannelAddress = 0");
    EXPECT_EQ(RequestChannel(), 0);
}

}  // namespace
}  // namespace velbrin::test
