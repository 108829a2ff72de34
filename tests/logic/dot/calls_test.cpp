// The idle, dial and call screens of both dot-matrix handsets.
#include "tests/logic/dot/dot_test.h"

#include <random>

namespace velbrin::test {
namespace {

using namespace testing;

TEST_P(DotPhones, ShowsTheClockOrThatTheUserIsOfflineAndLeavesItsLogo)
{
    Start();
    EXPECT_TRUE(IsIdle());
    // The last two characters of the file name are the hex code of the character, 39 for 9 and 35
    // for 5. Five pictures of 6 dots are 30 wide, so the centred clock starts at (104 - 30) / 2 =
    // 37, its second digit at 43 and its fifth at 61.
    EXPECT_TRUE(Has(Picture("PhoneAbout/DigitTime_39.dob"), 43, 7));  // 09:05
    EXPECT_TRUE(Has(Picture("PhoneAbout/DigitTime_35.dob"), 61, 7));
    EXPECT_EQ(State().nBeeps, IsV72() ? 0 : 1);

    client.SetUserStatus("OFFLINE");
    Wait(1500);
    EXPECT_TRUE(HasInCenter(PICTURE_NOT_CONNECTED));
    // Counted from here, five queries in 5000 ms mean that the status is asked for about once a
    // second.
    allCommands.clear();
    Wait(5000);
    EXPECT_EQ(std::count(allCommands.begin(), allCommands.end(), "GET USERSTATUS"), 5);

    Press(KEY_CONTACTS);
    Quit();
    EXPECT_TRUE(Has(Picture(IsV72() ? PICTURE_LOGO_V72 : PICTURE_LOGO_M57), 0, 0));
    EXPECT_FALSE(State().bLamp);
    EXPECT_EQ(State().nBeeps, IsV72() ? 0 : 4);
}

TEST_P(DotPhones, TheBacklightGoesOutOnTheIdleScreen)
{
    Start();
    Press(KEY_CONTACTS);
    Wait(30'000);
    EXPECT_TRUE(State().bLamp);
    Tap(KEY_END);
    Wait(IsV72() ? 7500 : 19'500);
    EXPECT_TRUE(State().bLamp);
    Wait(1000);
    EXPECT_FALSE(State().bLamp);
}

TEST_P(DotPhones, KeysOfTheIdleAndDialScreens)
{
    // Each case starts on the idle screen and gives the keys, the commands they must send and the
    // screen they must end on. A leading * or 00 becomes +, so 0 0 4 # calls +4. On the dial
    // screen KEY_VOIP deletes the last character of an edited entry; once nothing is left, it goes
    // to the client as BTN_RELEASED SKYPE.
    const struct {
        std::vector<int> keys;
        std::vector<std::string> commands;
        const char* szScreen;
    } cases[] = {
        {{'*', '1', KEY_SEND}, {"FOCUS", "CALL +1"}, "SendCall"},
        {{'0', '0', '4', '#'}, {"FOCUS", "CALL +4"}, "SendCall"},
        {{'1', '2', KEY_VOIP, '#'}, {"FOCUS", "CALL 1"}, "SendCall"},
        {{'1', KEY_VOIP, KEY_VOIP}, {"FOCUS", "FOCUS", "BTN_RELEASED SKYPE", "FOCUS"}, "Dial"},
        {{'1', KEY_DOWN, KEY_SEND}, {"FOCUS", "FOCUS", "BTN_RELEASED DOWN", "BTN_RELEASED YES"}, "Dial"},
        {{KEY_VOIP, KEY_UP}, {"FOCUS", "FOCUS", "BTN_RELEASED UP"}, "Dial"},
        {{KEY_SEND, KEY_SEND}, {"OPEN CALLHISTORY", "CALL zoe2"}, "SendCall"},
        {{KEY_SEND, KEY_VOIP}, {"OPEN CALLHISTORY", "BTN_RELEASED SKYPE", "FOCUS"}, "Dial"},
        {{KEY_SEND, '1', '#'}, {"OPEN CALLHISTORY", "CALL Zoë1"}, "SendCall"},
        {{KEY_SEND, '1', KEY_VOIP, KEY_VOIP, '#'}, {"OPEN CALLHISTORY", "CALL Zo"}, "SendCall"},
        {{'1', KEY_RING, KEY_END, '#'}, {"FOCUS", "CALL 1"}, "SendCall"},
        {{'1', KEY_CONTACTS}, {"FOCUS"}, "ContactList"},
        {{'1', KEY_CALLS}, {"FOCUS"}, "CallList"},
        {{KEY_UP, KEY_CONTACTS, KEY_CALLS, KEY_VOIP}, {"FOCUS"}, "Dial"},
        {{KEY_CALLS, KEY_SWITCH, KEY_SWITCH, KEY_VOIP, KEY_CALLS, KEY_END}, {"FOCUS", "MINIMIZE"}, "Idle"},
        {{'#'}, {}, "RingSelect"},
        {{KEY_END}, {"HOOK ON", "MINIMIZE"}, "Idle"},
    };
    // Both contacts have the same name, so CALL zoe2 shows that the handle is used. After a digit
    // is added the shown text is called instead: Zoë1, or Zo after two deletions, the second of
    // which removes both UTF-8 bytes of ë.
    client.AddContact({.handle = "zoe1", .fullName = "Zoë"});
    client.AddContact({.handle = "zoe2", .fullName = "Zoë"});
    client.AddCall({.partner = "zoe2"});
    client.Override("CALL ", "");
    Start();
    for (const auto& [keys, commands, szScreen] : cases) {
        SCOPED_TRACE(PrintToString(keys));
        PressAll(keys);
        Settle();
        EXPECT_EQ(Commands(), commands);
        EXPECT_EQ(Focused(), Screen(szScreen));
        PressAll({KEY_END, KEY_END});
        ASSERT_TRUE(IsIdle());
        // Called just to empty the list, because Commands returns what was sent since its last
        // call and the way back must not count for the next case.
        Commands();
    }
}

TEST_P(DotPhones, TheDialScreenShowsANameDigitsOrAHint)
{
    client.AddCall({.partner = "BOB"});
    Start();
    Press(KEY_SEND);
    // Names and digits end in the bottom right corner: three glyphs of 6 x 7 start at 104 - 18 =
    // 86 and 48 - 7 = 41, three digits of 6 x 10 at 86 and 38.
    EXPECT_TRUE(Has(Text("Bob"), 86, 41));
    Press(KEY_VOIP);
    EXPECT_TRUE(HasInCenter(PICTURE_REFER_TO_CLIENT));
    Type("*4*");
    EXPECT_TRUE(Has(Digits("+4*"), 86, 38));

    std::filesystem::remove(folder / PICTURE_REFER_TO_CLIENT);
    Press(KEY_UP);
    EXPECT_TRUE(Has(Picture(PICTURE_COMPANY_NAME), 49, 31));
}

TEST_P(DotPhones, ACallThatComesToNothingLeadsBackToTheIdleScreen)
{
    Start();
    for (const char* szAnswer : {"ERROR 2 Unknown command", "CALL 77 STATUS FAILED"}) {
        client.Override("CALL ", szAnswer);
        Type("1#");
        EXPECT_TRUE(IsIdle()) << szAnswer;
        Wait(21'000);
        EXPECT_FALSE(State().bLamp) << szAnswer;
    }

    client.Override("CALL ", "");
    Press('7');
    Tap('#');
    EXPECT_TRUE(HasIcon(PICTURE_CALL_OUT, 0));
    EXPECT_TRUE(Has(Text("7"), 16, 4));
    // Frames lists changes, not samples: 11 entries in 2500 ms mean that the V72 moves on about
    // every 250 ms, and one entry that the M57's picture stands still.
    EXPECT_THAT(Frames(PICTURE_CONNECTING, 49, 27, 2500), SizeIs(IsV72() ? 11 : 1));
    EXPECT_EQ(Focused(), Screen("SendCall"));
    Wait(700);
    EXPECT_TRUE(IsIdle());

    // Only the M57 waits on when the client is routing some call.
    client.Override("CALL ", "CALL 77 STATUS ROUTING");
    Type("1#");
    Wait(5000);
    EXPECT_EQ(Focused(), Screen(IsV72() ? "Idle" : "SendCall"));
}

TEST_P(DotPhones, AnErrorIsShownAboveWhateverIsOpen)
{
    Start();
    // The number decides the message: "Not online" from the client is shown as "Not Online", and
    // ERROR 91 below comes without words.
    client.Override("CALL ", "ERROR 36 Not online");
    Type("1#");
    EXPECT_TRUE(Has(Text("Not Online"), 0, 20));
    EXPECT_THAT(Commands(), ElementsAre("FOCUS", "CALL 1"));
    Wait(5000);
    EXPECT_TRUE(IsIdle());

    Type("12");
    Notify("ERROR 91");
    EXPECT_TRUE(Has(Text("Invalid Number"), 0, 20));
    // The key closes the message and is used up by it. Had the 3 been added, the digits at 92
    // would be 23.
    Press('3');
    EXPECT_TRUE(Has(Digits("12"), 92, 38));
}

TEST_P(DotPhones, AnOutgoingCallFromDiallingToHangingUp)
{
    Start("bV72ShowTalkingTime = 1\nbDialPopupSkype = 0");
    Type("42#");
    EXPECT_THAT(Commands(), ElementsAre("CALL 42"));
    EXPECT_EQ(Focused(), Screen("Talk"));
    EXPECT_TRUE(HasIcon(PICTURE_CALL_OUT, 0));
    EXPECT_TRUE(Has(Text("42"), 16, 4));
    EXPECT_THAT(Frames(PICTURE_CONNECTING, 49, 27, 1600), IsSupersetOf({0, 1, 2, 3, 4, 5}));

    client.Accept();
    Wait(65'500);
    EXPECT_TRUE(Has(Text("01-05"), 74, 28));
    Type("5#");
    // Digits sent in a call cover the talking time for between 2 and 3 seconds. Afterwards the
    // last digit of the time is left out of the comparison, as it depends on how long the keys
    // took.
    Wait(2000);
    EXPECT_TRUE(Has(Digits("5#"), 92, 38));
    Wait(1000);
    EXPECT_TRUE(Has(Text("01-0"), 74, 28));

    Press(KEY_VOIP);
    EXPECT_TRUE(HasInBody(PICTURE_MUTE));
    Press(KEY_SEND);
    EXPECT_TRUE(HasInBody(PICTURE_LOCAL_HOLD));
    // On hold a digit is not passed on, so 9 is missing from the commands below. KEY_SEND resumes
    // the call and also ends the muting that KEY_VOIP began, hence SET MUTE OFF.
    PressAll({'9', KEY_SEND});
    EXPECT_TRUE(Has(Text("01-1"), 74, 28));
    client.SetCallStatus(1, "REMOTEHOLD");
    Settle();
    EXPECT_TRUE(HasInBody(PICTURE_REMOTE_HOLD));
    Press(KEY_END);
    EXPECT_TRUE(IsIdle());
    EXPECT_THAT(Commands(),
                ElementsAre("SET CALL 1 DTMF 5", "SET CALL 1 DTMF #", "SET MUTE ON", SetStatus(1, "ONHOLD"),
                            SetStatus(1, "INPROGRESS"), "SET MUTE OFF", SetStatus(1, "FINISHED")));
}

TEST_P(DotPhones, AControlCharacterFromTheKeypadIsNeitherDialledNorSent)
{
    Start("bDialPopupSkype = 0");
    TapRaw(0x0B);
    Settle();
    EXPECT_TRUE(IsIdle());
    Type("5");
    TapRaw(0x1F);
    Type("6");
    TapRaw(0x7F);
    Press(KEY_SEND);
    client.Accept();
    Settle();
    EXPECT_THAT(Commands(), ElementsAre("CALL 56"));

    // 0x7E is ~, the highest printable ASCII code, and 0x7F comes right after it, so the two mark
    // the upper limit of what gets through.
    for (const std::uint8_t nRaw : {0x0B, 0x7F, 0x7E})
        TapRaw(nRaw);
    Type("7");
    EXPECT_THAT(Commands(), ElementsAre("SET CALL 1 DTMF ~", "SET CALL 1 DTMF 7"));
}

TEST_P(DotPhones, OnlyTheFirstCallRingsAndSwitchGoesRoundTheCalls)
{
    Start();
    Press(KEY_CONTACTS);
    RingFrom("alice");
    EXPECT_TRUE(State().bRinging);
    EXPECT_TRUE(HasIcon(PICTURE_CALL_IN, 0));
    EXPECT_THAT(Frames(PICTURE_RINGING, 49, 27, 600), IsSupersetOf({0, 1}));
    Press(KEY_SEND);
    Commands();

    const unsigned nSecond = RingFrom("bob");
    EXPECT_FALSE(State().bRinging);
    Press(KEY_SEND);
    EXPECT_THAT(Commands(), ElementsAre(SetStatus(nSecond, "INPROGRESS"), "SET MUTE OFF"));
    Press(KEY_SWITCH);
    EXPECT_TRUE(Has(Text("Alice"), 16, 4));
    Press(KEY_CONTACTS);
    EXPECT_TRUE(Has(Text("Bob"), 16, 4));
    HangUp();
    EXPECT_TRUE(Has(Text("Alice"), 16, 4));
    HangUp();
    EXPECT_TRUE(IsIdle());

    client.SetUserStatus("DND");
    RingFrom("bob");
    EXPECT_FALSE(State().bRinging);
}

TEST_P(DotPhones, TheVolumeScreenStepsStoresAndDrawsItsBar)
{
    // The expected bar, 97 x 13 dots with its outline. nFilled counts from the left edge and so
    // includes the outline's first column; 37% gives 37 * 97 / 100 = 35, rounded down.
    const auto bar = [](int nFilled) {
        Art art(13, "#" + std::string(95, '.') + "#");
        for (std::string& row : art)
            row.replace(0, nFilled, nFilled, '#');
        art.front() = art.back() = std::string(97, '#');
        return art;
    };
    Start();
    TalkWith("alice");
    PressAll({KEY_UP, KEY_DOWN, '4', '8', '1'});
    EXPECT_EQ(Stored("Audio", "SPKVolume"), 37);
    EXPECT_EQ(State().wSpeakerVolume, 37 * 4080 / 100);
    EXPECT_TRUE(Has(Text("Volume"), 34, 2));
    EXPECT_TRUE(Has(Text("37%"), 43, 18));
    EXPECT_TRUE(Has(bar(35), 4, 30));
    Wait(4000);
    // A key starts the screen's time again: it is still open 4 seconds after this one and closes
    // within the next.
    Press(KEY_VOIP);
    Wait(4000);
    EXPECT_EQ(Focused(), Screen("Volume"));
    Wait(1000);
    EXPECT_EQ(Focused(), Screen("Talk"));

    // A value written straight into the file bypasses the keys' own steps. This one must show as a
    // full bar, though multiplying it by 97 would overflow a 32-bit int.
    folder.Write("Custom.ini", "[Audio]\nSPKVolume = 2000000000\n");
    Press(KEY_UP);
    EXPECT_TRUE(Has(bar(97), 4, 30));
    folder.Write("Custom.ini", "[Audio]\nSPKVolume = -1\n");
    PressAll({KEY_END, KEY_UP, KEY_UP});
    EXPECT_TRUE(Has(Text("Audio Error"), 19, 32));
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_P(DotPhones, EachRingChosenIsPlayedStoredAndShown)
{
    Start();
    Press(KEY_RING);
    EXPECT_TRUE(Has(Picture(PICTURE_RING_STYLE), 49, 3));
    // The ten rings go round: KEY_DOWN and * step down, passing from 0 to 9, while #, KEY_UP and
    // KEY_RING step up, passing from 9 to 0. A digit picks its ring directly.
    const std::pair<int, int> steps[] = {{KEY_DOWN, 9}, {'#', 0},    {'*', 9},
                                         {'3', 3},      {KEY_UP, 4}, {KEY_RING, 5}};
    for (const auto& [key, nRing] : steps) {
        const int nStarts = State().nRingStarts;
        Press(key);
        EXPECT_EQ(Stored("Device", "iRingIndex"), nRing);
        EXPECT_TRUE(Has(Text(std::to_string(nRing)), 49, 28));
        EXPECT_EQ(State().nRingStarts, nStarts + 1);
    }
    Wait(5000);
    EXPECT_TRUE(IsIdle());
    EXPECT_FALSE(State().bRinging);
}

TEST_P(DotPhones, CallsWorkWhateverBecomesOfThePictures)
{
    namespace fs = std::filesystem;
    std::mt19937 random(7);
    const auto noise = [&](std::size_t nSize) {
        std::string bytes(nSize, '\0');
        std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(random()); });
        return bytes;
    };
    // In order: a file cut at a random length, pure noise, a proper header followed by noise, and
    // no folder at all. The removal has to come last, since the others need the files. It is run
    // for each file too, and remove_all does nothing once the folder is gone.
    const std::function<void(const fs::path&)> damages[] = {
        [&](const fs::path& file) { fs::resize_file(file, random() % fs::file_size(file)); },
        [&](const fs::path& file) { folder.Write(file.string(), noise(500)); },
        [&](const fs::path& file) {
            folder.Write(file.string(), DobFile(random() % 300, random() % 300, noise(5000)));
        },
        [&](const fs::path& file) { fs::remove_all(file.parent_path()); },
    };
    const std::vector<fs::path> files(fs::directory_iterator(folder / "PhoneAbout"), {});
    client.AddCall({.partner = "alice"});
    Start("bDialPopupSkype = 0");
    for (const auto& damage : damages) {
        std::for_each(files.begin(), files.end(), damage);
        handset.Unplug();  // for the font to be read again
        Wait(1000);
        handset.Plug();
        AwaitReady();

        PressAll({KEY_CALLS, KEY_SWITCH, KEY_VOIP, KEY_CONTACTS, KEY_SWITCH, KEY_VOIP, '1', '2', KEY_SEND});
        const unsigned nCallID = client.LiveCalls().at(0);
        Accept();
        // KEY_UP opens the volume screen, so the first KEY_END closes that and the second hangs
        // up.
        PressAll({'5', KEY_UP, KEY_END, KEY_END});
        EXPECT_THAT(Commands(), IsSupersetOf({std::string("CALL 12"), SetStatus(nCallID, "FINISHED")}));
        EXPECT_EQ(Focused(), Screen("Idle"));
    }
}

}  // namespace
}  // namespace velbrin::test
