#include "tests/support/phone_test.h"

namespace velbrin::test {
namespace {

using namespace testing;

struct Q50 : PhoneTest {
    explicit Q50(std::uint16_t wFirmware = 0x150) : PhoneTest(sim::Model::Q50s, wFirmware)
    {
        client.AddContact({.handle = "alice", .fullName = "Alice"});
        client.AddContact({.handle = "bob", .displayName = "77 Bob"});
    }

    // How often the lamp changes within the time.
    int LampChanges(int nTime)
    {
        int nChanges = 0;
        for (bool bLamp = State().bLamp; nTime > 0; nTime -= 10) {
            Wait(10);
            nChanges += std::exchange(bLamp, State().bLamp) != State().bLamp;
        }
        return nChanges;
    }
};

TEST_F(Q50, GreetsShowsTheLinksStateAndSaysGoodbye)
{
    Start();
    EXPECT_EQ(State().nBeeps, 1);
    EXPECT_TRUE(ShowsClock());
    EXPECT_EQ(Segments().time, "09:05");
    EXPECT_NEAR(LampChanges(4000), 4, 1);

    RingFrom("alice");
    Press(KEY_UP);
    LoseClient();
    EXPECT_TRUE(Shows("NO SKYPE"));
    EXPECT_FALSE(State().bRinging);
    EXPECT_NEAR(LampChanges(4000), 15, 1);

    Quit();
    EXPECT_EQ(State().nBeeps, 4);
    EXPECT_TRUE(Shows("VOIP-PHONE"));
}

TEST_F(Q50, KeysOfTheIdleAndDialScreens)
{
    const auto digit = [](char c) { return static_cast<unsigned char>(c); };
    const struct {
        std::vector<unsigned char> keys;
        std::vector<std::string> commands;
        const char* szText;
    } cases[] = {
        {{digit('5')}, {"FOCUS"}, "           5"},
        {{digit('*'), digit('1')}, {"FOCUS"}, "         001"},
        {{digit('0'), digit('0'), digit('4'), KEY_SEND}, {"FOCUS", "CALL +4"}, "         004"},
        {{digit('1'), digit('0'), digit('0'), digit('#')}, {"FOCUS", "CALL 100"}, "         100"},
        {{digit('7'), digit('7'), KEY_SEND}, {"FOCUS", "CALL bob"}, nullptr},
        {{digit('1'), digit('2'), KEY_VOIP}, {"FOCUS"}, "           1"},
        {{digit('1'), KEY_VOIP, KEY_VOIP}, {"FOCUS", "FOCUS", "BTN_RELEASED SKYPE", "FOCUS"}, "    2026    "},
        {{digit('1'), KEY_END}, {"FOCUS"}, "    2026    "},
        {{digit('1'), KEY_END, KEY_DOWN}, {"FOCUS", "FOCUS", "BTN_RELEASED DOWN"}, "    2026    "},
        {{KEY_IN, KEY_UP, KEY_SEND},
         {"FOCUS", "OPEN CONTACTS", "FOCUS", "BTN_RELEASED UP", "BTN_RELEASED YES"},
         nullptr},
        {{KEY_OUT, KEY_IN}, {"FOCUS", "OPEN CALLHISTORY", "BTN_RELEASED SKYPE"}, nullptr},
        {{KEY_VOIP, KEY_END}, {"FOCUS", "MINIMIZE"}, "    2026    "},
        {{KEY_END}, {"HOOK ON", "MINIMIZE"}, "    2026    "},
    };
    client.Override("CALL ", "");
    Start();
    for (const auto& [keys, commands, szText] : cases) {
        SCOPED_TRACE(PrintToString(keys));
        for (const unsigned char key : keys)
            Press(key);
        Wait(1500);  // a repeat that was left running would show
        EXPECT_EQ(Commands(), commands);
        if (szText) {
            EXPECT_EQ(Segments().text, szText);
        }
        Press(KEY_END);
        Press(KEY_END);
        Commands();
    }
}

TEST_F(Q50, WithoutItsSettingsDiallingLeavesTheClientsWindowAlone)
{
    Start("bDialPopupSkype = 0\nbQ50InOutAsContacts = 0");
    Press(KEY_IN);
    EXPECT_EQ(Focused(), "_HP_IdleRoutine");
    Type("5");
    EXPECT_TRUE(Shows("5"));
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(Q50, RedialCallsTheHandleThatTheNameCameFrom)
{
    client.AddContact({.handle = "alice2", .fullName = "Alice"});
    client.AddCall({"alice2"});
    client.Override("CALL ", "");
    Start();

    Press(KEY_SEND);
    EXPECT_TRUE(Shows("Alice"));
    EXPECT_NE(Segments().text.front(), ' ');
    Press(KEY_SEND);
    EXPECT_THAT(Commands(), ElementsAre("OPEN CALLHISTORY", "CALL alice2"));

    Press(KEY_END);
    Press(KEY_SEND);
    Type("3#");
    EXPECT_THAT(Commands(), ElementsAre("OPEN CALLHISTORY", "CALL 3"));
}

TEST_F(Q50, AHeldKeyRepeatsAfterASecondUntilItsRelease)
{
    Start();
    Press(KEY_VOIP);
    Commands();
    Hold(KEY_DOWN, 900);
    EXPECT_THAT(Commands(), ElementsAre("FOCUS", "BTN_RELEASED DOWN"));
    Hold(KEY_DOWN, 2000);
    EXPECT_THAT(Commands(), Contains("BTN_RELEASED DOWN").Times(AllOf(Ge(9), Le(12))));
}

TEST_F(Q50, TheRepeatEndsWithTheFocusOrWithAnotherKeysRelease)
{
    Start();
    Press(KEY_VOIP);
    handset.KeyDown("DOWN");
    Wait(100);
    Type("1");
    Commands();
    Wait(2000);
    EXPECT_THAT(Commands(), IsEmpty());

    handset.KeyDown("DOWN");
    Wait(100);
    handset.KeyDown("RING");
    Wait(3000);
    EXPECT_EQ(Focused(), "_HP_RingSelectRoutine");
    EXPECT_TRUE(Shows("RING     0"));
}

// A byte of the keypad that no key map knows comes as a digit key; a control character is neither dialled
// nor sent as a tone, and its release still ends a repeat.
TEST_F(Q50, AControlCharacterFromTheKeypadIsNeitherDialledNorSent)
{
    Start();
    Press(KEY_VOIP);
    handset.KeyDown("DOWN");
    Wait(100);
    TapRaw(0x0B);
    Settle();
    Commands();
    Wait(2000);
    EXPECT_THAT(Commands(), IsEmpty());
    Press(KEY_END);
    Press(KEY_END);
    Commands();

    TapRaw(0x0B);
    Settle();
    EXPECT_EQ(Focused(), "_HP_IdleRoutine");
    Type("5");
    TapRaw(0x1F);
    Type("6");
    TapRaw(0x7F);
    Settle();
    EXPECT_TRUE(Shows("56"));
    Press(KEY_SEND);
    Accept();
    EXPECT_THAT(Commands(), ElementsAre("FOCUS", "CALL 56"));

    for (const std::uint8_t nRaw : {0x0B, 0x7F, 0x7E})
        TapRaw(nRaw);
    Type("7");
    EXPECT_THAT(Commands(), ElementsAre("SET CALL 1 DTMF ~", "SET CALL 1 DTMF 7"));
}

TEST_F(Q50, AnOutgoingCallFromRoutingToItsEnd)
{
    client.SetAutoRing(false);
    Start();
    Type("123#");
    EXPECT_THAT(Segments().text, HasSubstr(">"));
    client.SetCallStatus(1, "RINGING");
    Settle();
    EXPECT_THAT(Segments().text, HasSubstr("<"));
    EXPECT_FALSE(State().bRinging);
    Type("9");
    Accept();
    EXPECT_TRUE(Shows("00-00"));
    Wait(125'500);
    EXPECT_THAT(Segments().text, AnyOf("       02-05", "       02-06"));
    Commands();

    Type("1#");
    Wait(2000);
    EXPECT_TRUE(Shows("1#"));
    Wait(1000);
    EXPECT_THAT(Segments().text, HasSubstr("02-"));

    Press(KEY_MUTE);
    EXPECT_THAT(Segments().text, EndsWith("MUTE"));
    Press(KEY_SEND);
    EXPECT_TRUE(Shows("HOLD"));
    Press(KEY_SEND);
    EXPECT_THAT(Segments().text, HasSubstr("02-1"));
    client.SetCallStatus(1, "REMOTEHOLD");
    Press(KEY_SEND);
    EXPECT_TRUE(Shows("HELD"));
    Press(KEY_END);
    EXPECT_TRUE(ShowsClock());
    EXPECT_THAT(Commands(),
                ElementsAre("SET CALL 1 DTMF 1", "SET CALL 1 DTMF #", "SET MUTE ON", SetStatus(1, "ONHOLD"),
                            SetStatus(1, "INPROGRESS"), "SET MUTE OFF", SetStatus(1, "FINISHED")));
}

TEST_F(Q50, AnIncomingCallRingsEveryFiveSecondsExceptInDoNotDisturb)
{
    Start();
    Type("12");
    RingFrom("ALICE");
    EXPECT_TRUE(Shows("Alice"));
    Wait(10'000);
    EXPECT_EQ(State().nRingStarts, 3);
    HangUp();
    EXPECT_FALSE(State().bRinging);
    EXPECT_TRUE(ShowsClock());

    client.SetUserStatus("DND");
    RingFrom("+4930");
    EXPECT_EQ(Focused(), "_HP_TalkRoutine");
    EXPECT_EQ(State().nRingStarts, 3);
}

TEST_F(Q50, AnsweringASecondCallHoldsTheFirst)
{
    Start();
    const auto first = TalkWith("alice");
    const auto second = RingFrom("bob");
    EXPECT_FALSE(State().bRinging);
    Press(KEY_SEND);
    EXPECT_THAT(Commands(),
                ElementsAre(SetStatus(first, "ONHOLD"), SetStatus(second, "INPROGRESS"), "SET MUTE OFF"));
    EXPECT_TRUE(Shows("L-2    00-00"));
}

TEST_F(Q50, InAndOutGoRoundTheCallsAndAnEndedOneHandsOverToTheNext)
{
    Start();
    for (const char* szHandle : {"a", "b", "c"}) {
        client.SetCallStatus(RingFrom(szHandle), "LOCALHOLD");
        Settle();
    }
    for (const auto& [key, szText] :
         {std::pair{KEY_OUT, "L-1     HOLD"}, {KEY_IN, "L-3     HOLD"}, {KEY_IN, "L-2     HOLD"}}) {
        Press(key);
        EXPECT_TRUE(Shows(szText));
    }
    Press(KEY_END);
    EXPECT_TRUE(Shows("L-3     HOLD"));
    HangUp(1);
    HangUp(3);
    EXPECT_TRUE(ShowsClock());
}

TEST_F(Q50, OnlyACallThatStillRingsIsRefused)
{
    Start("bRefuseSkypeWhenSkypeTalking = 1");
    const auto first = TalkWith("alice");
    const auto second = RingFrom("bob");
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(second, "FINISHED")));

    const auto third = client.Outgoing("carol");
    Settle();
    handset.Unplug();
    Wait(1000);
    handset.Plug();
    AwaitReady();
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_THAT(client.LiveCalls(), ElementsAre(first, third));
    EXPECT_THAT(Segments().text, StartsWith("L-1"));
}

TEST_F(Q50, TheVolumeScreenStepsWithinItsRangeAndGivesWay)
{
    folder.Write("Custom.ini", "[Audio]\nSPKVolume = 95\n");
    Start();
    TalkWith("alice");
    const std::pair<unsigned char, int> steps[] = {{KEY_DOWN, 95}, {KEY_UP, 100}, {KEY_VOL_DOWN, 90},
                                                   {'2', 91},      {'6', 93},     {'8', 92},
                                                   {'4', 90},      {'5', 90}};
    for (const auto& [key, nVolume] : steps) {
        Press(key);
        EXPECT_TRUE(Shows((nVolume < 100 ? "VOLUME    " : "VOLUME   ") + std::to_string(nVolume)));
        EXPECT_EQ(Stored("Audio", "SPKVolume"), nVolume);
    }
    EXPECT_EQ(State().wSpeakerVolume, 90 * 65535 / 100 - 32768);
    Wait(4200);
    EXPECT_EQ(Focused(), "_HP_VolumeRoutine");
    Wait(600);
    EXPECT_EQ(Focused(), "_HP_TalkRoutine");

    Press(KEY_UP);
    Press(KEY_END);
    EXPECT_EQ(Focused(), "_HP_TalkRoutine");
    Press(KEY_UP);
    HangUp(RingFrom("bob"));
    EXPECT_EQ(Focused(), "_HP_TalkRoutine");
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(Q50, AStoredVolumeOfMinusOneIsAnAudioError)
{
    folder.Write("Custom.ini", "[Audio]\nSPKVolume = -1\n");
    Start();
    TalkWith("alice");
    Press(KEY_UP);
    Press(KEY_UP);
    EXPECT_TRUE(Shows("AUDIO ERROR"));
    EXPECT_EQ(Stored("Audio", "SPKVolume"), -1);
}

TEST_F(Q50, RingSelectionGoesRoundAndPlaysAndStoresEachChoice)
{
    Start();
    Type("#");
    int nPreviews = 1;
    const std::pair<unsigned char, int> steps[] = {
        {KEY_DOWN, 9}, {KEY_RING, 0}, {'7', 7}, {'#', 8}, {'*', 7}};
    for (const auto& [key, nIndex] : steps) {
        Press(key);
        EXPECT_TRUE(Shows("RING     " + std::to_string(nIndex)));
        EXPECT_EQ(Stored("Device", "iRingIndex"), nIndex);
        EXPECT_EQ(State().nRingStarts, ++nPreviews);
    }
    Wait(5000);
    EXPECT_TRUE(ShowsClock());
}

TEST_F(Q50, AnErrorReplacesTheDialScreenForFiveSecondsOrUntilAKey)
{
    Start();
    const std::pair<const char*, const char*> errors[] = {{"ERROR 34", "ERR Number"},
                                                          {"ERROR 91", "ERR Number"},
                                                          {"ERROR 92 bad", "ERR Number"},
                                                          {"ERROR 35", "Not Connect"},
                                                          {"ERROR 36 x", "Not Online"}};
    for (const auto& [szError, szText] : errors) {
        Type("1");
        Notify(szError);
        EXPECT_TRUE(Shows(szText));
        Type("2");
        EXPECT_TRUE(ShowsClock());
    }
    for (const char* szText : {"ERROR 37", "ERROR", "GET_NEW_CALL"})
        Notify(szText);
    EXPECT_TRUE(ShowsClock());

    Notify("ERROR 36");
    Wait(4500);
    EXPECT_TRUE(Shows("Not Online"));
    Wait(400);
    EXPECT_TRUE(ShowsClock());
}

TEST_F(Q50, ACallInTheFirstFiveSecondsCanBeAnswered)
{
    Launch();
    Wait(1500);
    const auto call = RingFrom("alice");
    EXPECT_TRUE(State().bRinging);
    AwaitReady();
    EXPECT_TRUE(State().bRinging);
    Press(KEY_SEND);
    EXPECT_EQ(client.CallStatus(call), "INPROGRESS");
    HangUp();
    EXPECT_TRUE(ShowsClock());
}

struct Q50WithIcons : Q50 {
    Q50WithIcons() : Q50(0x1C5) {}
};

TEST_F(Q50WithIcons, MirrorsThePresenceAndFitsTheCallLineToTenPositions)
{
    Start();
    Notify("USERSTATUS AWAY");
    EXPECT_TRUE(Segments().bSkypeOnline && Segments().bUserOnline && !Segments().bUserOffline);
    Notify("USERSTATUS OFFLINE");
    EXPECT_TRUE(Segments().bSkypeOnline && !Segments().bUserOnline && Segments().bUserOffline);

    TalkWith("alice");
    TalkWith("bob");
    EXPECT_TRUE(Shows("L-2  00-00"));
}

}  // namespace
}  // namespace velbrin::test
