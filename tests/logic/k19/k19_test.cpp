/*
 * Drives a simulated K19 with its keys, its hook and a simulated client, and checks the commands
 * sent, the routine in focus, the display and the speaker. The fixture fills the client with a
 * contact and an old call before a test starts the program. Commands() hands over what was sent
 * since it was last read, so each expectation covers only the steps just before it, and a bare
 * call throws earlier commands away. Tables of keys and short strings of moves cover the
 * combinations; after each entry the phone must be back at idle, or the next one would begin in
 * the wrong state.
 */
#include "tests/support/phone_test.h"

namespace velbrin::test {
namespace {

using namespace testing;

// The earlier firmware has the keys RELEASE, REDIAL and SWITCH; the later one MUTE, HOLD and RING.
struct K19 : PhoneTest {
    // The keys are pressed in order; the commands must match exactly, and szScreen is the routine
    // in focus afterwards.
    struct KeyCase {
        std::vector<unsigned char> keys;
        std::vector<std::string> commands;
        const char* szScreen;
    };

    explicit K19(std::uint16_t wFirmware = 0x230) : PhoneTest(sim::Model::K19, wFirmware)
    {
        client.AddContact({.handle = "alice", .fullName = "Alice"});
        // Redial without a typed number calls the partner of this call, which the tables below
        // rely on.
        client.AddCall({"alice"});
    }

    // Presses each case's keys, with the handset lifted or down, and hangs up after it.
    void ExpectKeys(bool bLifted, const std::vector<KeyCase>& cases)
    {
        client.Override("CALL ", "");
        for (const auto& [keys, commands, szScreen] : cases) {
            SCOPED_TRACE(PrintToString(keys));
            if (bLifted)
                Lift();
            // Drops what lifting sent, so that only the commands of the keys are compared.
            Commands();
            for (const unsigned char key : keys)
                Press(key);
            EXPECT_EQ(Commands(), commands);
            EXPECT_EQ(Focused(), szScreen);
            // With the handset down, a put-down needs a lift first; the pair closes whatever
            // screen the keys opened.
            Lift();
            PutDown();
        }
    }
};

// Firmware 0x330 gives the tests the MUTE, HOLD and RING keys.
struct LaterK19 : K19 {
    LaterK19() : K19(0x330) {}
};

constexpr const char* IDLE = "_DP_IdleRoutine";
constexpr const char* BROWSE = "_DP_SkypeBrowseRoutine";
constexpr const char* DIAL = "_DP_DialRoutine";
constexpr const char* TALK = "_DP_TalkRoutine";

TEST_F(K19, KeysWithTheHandsetDown)
{
    Start();
    // A leading star stands for a plus, and KEY_VOIP erases the last digit: *12 becomes +12, then
    // +1, which is dialled. With nothing typed, # does nothing at idle but is passed to the client
    // as YES while browsing. Redial prefers a typed number, here 4, to the last partner.
    ExpectKeys(false, {
                          {{'#', KEY_SWITCH}, {}, IDLE},
                          {{'*', '1', '2', KEY_VOIP, '#'}, {"FOCUS", "CALL +1"}, BROWSE},
                          {{'4', KEY_REDIAL}, {"FOCUS", "CALL 4"}, BROWSE},
                          {{KEY_REDIAL}, {"CALL alice"}, IDLE},
                          {{KEY_UP, KEY_REDIAL}, {"FOCUS", "CALL alice"}, IDLE},
                          {{KEY_SEND, KEY_SEND}, {"OPEN CALLHISTORY", "CALL alice"}, BROWSE},
                          {{KEY_SEND, '#'}, {"OPEN CALLHISTORY", "BTN_RELEASED YES"}, BROWSE},
                          {{KEY_SEND, KEY_VOIP}, {"OPEN CALLHISTORY", "BTN_RELEASED SKYPE", "FOCUS"}, BROWSE},
                          {{KEY_CONTACTS, KEY_DOWN, KEY_CALLS},
                           {"OPEN CONTACTS", "FOCUS", "BTN_RELEASED DOWN", "BTN_RELEASED SKYPE"},
                           BROWSE},
                          {{KEY_CALLS, KEY_RELEASE}, {"OPEN CALLHISTORY", "HOOK ON", "MINIMIZE"}, IDLE},
                          {{KEY_VOIP, KEY_VOL_UP}, {"FOCUS"}, "_DP_VolumeRoutine"},
                          {{KEY_VOL_DOWN, KEY_HANDFREE}, {"HOOK ON", "FOCUS"}, DIAL},
                      });
}

TEST_F(K19, KeysWithTheHandsetLifted)
{
    Start();
    // A leading 00 becomes a plus, so 007 dials +7. The first KEY_VOIP erases the 1, and the
    // second, with nothing left to erase, goes to the client as a button. KEY_RELEASE also clears
    // the number, so the 1 before it is not part of the call to 2.
    ExpectKeys(true, {
                         {{'0', '0', '7', '#'}, {"CALL +7"}, DIAL},
                         {{'1', KEY_CONTACTS, KEY_SEND}, {"BTN_RELEASED YES"}, DIAL},
                         {{'1', KEY_RELEASE, '2', KEY_REDIAL}, {"CALL 2"}, DIAL},
                         {{KEY_REDIAL}, {"CALL alice"}, DIAL},
                         {{'1', KEY_VOIP, KEY_VOIP}, {"BTN_RELEASED SKYPE"}, DIAL},
                         {{KEY_UP, KEY_VOL_UP}, {"FOCUS", "BTN_RELEASED UP"}, DIAL},
                     });
}

TEST_F(K19, TheDialToneSoundsWheneverNothingHasBeenDialled)
{
    Start();
    // Sets the hook directly so that the delay can be timed: there is no tone after 500 ms, but
    // there is one after 800.
    handset.SetLifted(true);
    Wait(500);
    EXPECT_FALSE(State().bDialTone);
    Wait(300);
    EXPECT_TRUE(State().bDialTone);
    // The digit stops the tone and erasing it brings the tone back. The next KEY_VOIP goes to the
    // client, which silences the tone again until KEY_RELEASE returns to an empty number.
    const std::pair<unsigned char, bool> steps[] = {
        {'1', false}, {KEY_VOIP, true}, {KEY_VOIP, false}, {KEY_RELEASE, true}};
    for (const auto& [key, bTone] : steps) {
        Press(key);
        EXPECT_EQ(State().bDialTone, bTone);
    }
    PutDown();
    EXPECT_FALSE(State().bDialTone);
    EXPECT_TRUE(ShowsClock());
}

TEST_F(K19, TheHookAndTheHandsFreeKeyMoveOrEndACall)
{
    // Each story begins with a call on the speaker and the handset down: one answered with the hands-free
    // key, or one made with the handset lifted that an error left on the speaker as the handset went down.
    // Then 'l' lifts, 'p' puts down, 'h' is the hands-free key.
    const struct {
        // One move for each character; the empty string checks only the starting position. In lhp
        // the key pressed while lifted keeps the call for the speaker, so putting down does not
        // end it. In lhhp the second press takes that back, and putting down hangs up.
        std::string_view moves;
        bool bLive;
        bool bSpeaker;
    } stories[] = {{"", true, true},    {"h", false, false}, {"l", true, false},     {"lp", false, false},
                   {"lh", true, false}, {"lhp", true, true}, {"lhhp", false, false}, {"lhph", false, false}};
    const auto answerHandsFree = [&] {
        const auto call = RingFrom("alice");
        Press(KEY_HANDFREE);
        return call;
    };
    const auto callAndMeetAnError = [&] {
        Lift();
        Type("5#");
        Accept();
        EXPECT_EQ(Focused(), TALK);
        EXPECT_FALSE(State().bSpeaker);
        // The error switches hands-free on although the call goes on, so the put-down below moves
        // the call to the speaker.
        Notify("ERROR 36");
        EXPECT_TRUE(Shows("Not Online"));
        PutDown();
        EXPECT_EQ(Focused(), TALK);
        // No FINISHED may be among these commands: the call has to outlive the put-down for the
        // stories to begin.
        EXPECT_THAT(Commands(), ElementsAre("FOCUS", "CALL 5"));
        return client.LiveCalls().back();
    };
    Start();
    for (const bool bAfterError : {false, true}) {
        for (const auto& [moves, bLive, bSpeaker] : stories) {
            SCOPED_TRACE(std::string(bAfterError ? "after an error: " : "") + std::string(moves));
            const auto call = bAfterError ? callAndMeetAnError() : answerHandsFree();
            EXPECT_TRUE(State().bSpeaker);
            Commands();
            for (const char move : moves)
                move == 'h' ? Press(KEY_HANDFREE) : move == 'l' ? Lift() : PutDown();
            EXPECT_EQ(client.CallStatus(call), bLive ? "INPROGRESS" : "FINISHED");
            EXPECT_EQ(State().bSpeaker, bSpeaker);
            // The phone itself must end the call, and exactly once; a call that lives on must not
            // be sent a FINISHED at all.
            EXPECT_THAT(Commands(), Contains(SetStatus(call, "FINISHED")).Times(bLive ? 0 : 1));
            client.HangUp();
            Settle();
            // Stories such as l and lh leave the handset lifted. The assertion stops the test if
            // idle is not reached, since later stories would then fail for the wrong reason.
            PutDown();
            ASSERT_EQ(Focused(), IDLE);
            Commands();
        }
    }
}

TEST_F(K19, ACallPlacedWithTheHandsetDownGoesOnTheSpeaker)
{
    // The call stays short of RINGING until the test says so, which lets both directions of the
    // arrow be seen.
    client.SetAutoRing(false);
    Start();
    Type("5#");
    EXPECT_THAT(Segments().text, HasSubstr(">"));
    EXPECT_TRUE(State().bSpeaker);
    client.SetCallStatus(0, "RINGING");
    Settle();
    EXPECT_THAT(Segments().text, HasSubstr("<"));
    Lift();
    HangUp();
    EXPECT_TRUE(Shows("Finished"));
}

TEST_F(LaterK19, ACallIsHeldMutedAndEndsWithItsTalkTimeUntilTheHandsetIsDown)
{
    Start();
    const auto call = RingFrom("alice");
    EXPECT_TRUE(Shows("Alice"));
    Lift();
    Type("12");
    // Digits typed during a call cover its time for a while: they are still there after two
    // seconds and gone after three.
    Wait(2000);
    EXPECT_TRUE(Shows("12"));
    Wait(1000);
    // The last digit of the seconds is left out, so a small delay does not matter.
    EXPECT_THAT(Segments().text, HasSubstr("00-0"));
    Press(KEY_MUTE);
    EXPECT_TRUE(Shows("MUTE"));
    Press(KEY_HOLD);
    EXPECT_TRUE(Shows("HOLD"));
    // Taking the call back also ends the mute, hence the SET MUTE OFF after the second INPROGRESS.
    Press(KEY_HOLD);
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(call, "INPROGRESS"), "SET CALL 2 DTMF 1",
                                        "SET CALL 2 DTMF 2", "SET MUTE ON", SetStatus(call, "ONHOLD"),
                                        SetStatus(call, "INPROGRESS"), "SET MUTE OFF"));
    Wait(120'000);
    HangUp();
    // The display must still read two minutes after another one has passed: the time stops with
    // the call and stays until the handset is down.
    Wait(60'000);
    EXPECT_THAT(Segments().text, HasSubstr(" 02-0"));
    PutDown();
    EXPECT_TRUE(ShowsClock());
}

TEST_F(K19, TwoCallsAreSwitchedAndTheSecondMayBeRejected)
{
    Start();
    const auto first = TalkWith("alice");
    const auto rejected = RingFrom("bob");
    // With a second call ringing, this key rejects that one and leaves the first alone.
    Press(KEY_RELEASE);
    const auto second = RingFrom("carol");
    Press(KEY_SEND);
    // Turns the display to the other line only. No command follows the ONHOLD and INPROGRESS that
    // accepting carol sent.
    Press(KEY_CALLS);
    EXPECT_TRUE(Shows("L-1     HOLD"));
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(rejected, "FINISHED"), SetStatus(first, "ONHOLD"),
                                        SetStatus(second, "INPROGRESS")));
    Lift();
    HangUp(first);
    EXPECT_EQ(Focused(), TALK);
    // With one call left the line mark is gone, and the time shown is that of the second call.
    EXPECT_THAT(Segments().text, StartsWith("       00-0"));
}

TEST_F(K19, TheFarEndMayHangUpUnderTheVolumeScreen)
{
    Start();
    RingFrom("alice");
    Lift();
    Press(KEY_VOL_UP);
    Press(KEY_VOL_UP);
    EXPECT_TRUE(Shows("VOLUME    60"));
    HangUp();
    // Long enough for the volume screen to close; beneath it must be the message about the ended
    // call, not the call.
    Wait(6000);
    EXPECT_EQ(Focused(), "_DP_MessageRoutine");
    PutDown();
    EXPECT_EQ(Focused(), IDLE);
}

TEST_F(K19, AnErrorShowsForFiveSecondsOrUntilALiftedHandsetIsPutDown)
{
    Start();
    Type("1");
    Notify("ERROR 36");
    // 4400 and 600 ms make up the five seconds.
    Wait(4400);
    EXPECT_TRUE(Shows("Not Online"));
    Wait(600);
    EXPECT_TRUE(ShowsClock());

    Notify("ERROR 35");
    Lift();
    // Twice the usual time, to show that a lifted handset holds the message.
    Wait(10'000);
    EXPECT_TRUE(Shows("Not Connect"));
    PutDown();
    EXPECT_TRUE(ShowsClock());
}

TEST_F(K19, LiftingAnswersWhateverLeftHandsFreeOn)
{
    // 'r' is a call that rings, 'e' an error, 't' a hands-free call and 'x' the end of that.
    Start();
    // Each story ends with a call still ringing, and an error or a hands-free call has come before
    // or during it. Lifting must answer on the handset all the same.
    for (const std::string_view story : {"er", "re", "rer", "trx"}) {
        SCOPED_TRACE(story);
        unsigned ringing = 0;
        unsigned talking = 0;
        for (const char event : story) {
            switch (event) {
            case 'r': ringing = RingFrom("alice"); break;
            case 'e': Notify("ERROR 36"); break;
            case 't': talking = TalkWith("bob"); break;
            default: HangUp(talking);
            }
        }
        Lift();
        // In rer this is the later of two calls, as each r overwrites the number.
        EXPECT_EQ(client.CallStatus(ringing), "INPROGRESS");
        EXPECT_FALSE(State().bSpeaker);
        // Ends what is still live, such as the first call of rer, before the next story.
        while (client.HangUp())
            Settle();
        PutDown();
    }
}

TEST_F(K19, LiftingDuringAHandsFreeCallLeavesASecondOneRinging)
{
    Start();
    TalkWith("alice");
    RingFrom("bob");
    Lift();
    // Lifting moves alice to the handset and must not answer bob. TalkWith leaves none of its own
    // commands behind, so the list can be empty.
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_FALSE(State().bSpeaker);
}

TEST_F(K19, BrowsingMarksMissedCallsSeenRepeatsAHeldKeyAndTimesOut)
{
    const auto missed = client.AddCall({"bob", "INCOMING_P2P", "MISSED", false});
    Start();
    Press(KEY_UP);
    EXPECT_THAT(Commands(), ElementsAre("FOCUS", "SET CALL " + std::to_string(missed) + " SEEN TRUE"));
    // The bounds are loose because only the rate matters, roughly ten repeats in two seconds.
    Hold(KEY_DOWN, 2000);
    EXPECT_THAT(Commands(), Contains("BTN_RELEASED DOWN").Times(AllOf(Ge(8), Le(12))));

    Tap('1');
    // The times add up from the last key: browsing ends between 9.7 and 10.2 seconds, and the lamp
    // goes out between 14.7 and 15.3.
    Wait(9700);
    EXPECT_EQ(Focused(), BROWSE);
    Wait(500);
    EXPECT_EQ(Focused(), IDLE);
    Wait(4500);
    EXPECT_TRUE(State().bLamp);
    Wait(600);
    EXPECT_FALSE(State().bLamp);
}

TEST_F(LaterK19, TheIdleSpeakerAndTheRingAreChosenAndStored)
{
    Start();
    Press(KEY_MUTE);
    EXPECT_EQ(Stored("Device", "bPhoneAsSpeaker"), 1);
    Lift();
    EXPECT_FALSE(State().bSpeaker);
    PutDown();
    EXPECT_TRUE(State().bSpeaker);

    Press(KEY_RING);
    Press(KEY_DOWN);
    EXPECT_TRUE(Shows("RING       9"));
    // Ring 3 on the display is stored as index 4.
    Type("3#");
    EXPECT_EQ(Stored("Device", "iRingIndex"), 4);
    Wait(5000);
    EXPECT_TRUE(ShowsClock());
}

}  // namespace
}  // namespace velbrin::test
