/*
 * Covers the handset from the volume arithmetic through detection to shutdown, on simulated
 * hardware. The detection tests plug a handset in and compare the volumes it received with the
 * stored ones. The shutdown tests build a fresh rig for each quitting time and sweep that time
 * across the program's activity, to catch a wait that hangs or a thread or USB handle left behind.
 */
#include "app/velbrin_window.h"
#include "tests/support/phone_test.h"

namespace velbrin::test {
namespace {

using namespace testing;

TEST(DeviceVolumes, FollowTheFirmwaresScaleAndStayInRange)
{
    // Results are 16-bit patterns of possibly negative numbers: 0xFC00 is -1024. The 0x8000 rows
    // rise from -32768 at 0 through -1 at 50 to 32767 at 100. 0x169 and 0x16A, like 0x579 and
    // 0x57A, are neighbours on different scales. Volumes outside 0 to 100 count as the nearer end,
    // and INT_MAX would overflow if it were multiplied before being limited.
    const struct {
        std::uint16_t wVersion;
        int nVolume;
        std::uint16_t wSpeaker, wMicrophone;
    } cases[] = {
        {0x1050, 0, 0xFC00, 0x0100}, {0x1050, 50, 256, 2048},      {0x111F, 100, 0x0600, 0x0F00},
        {0x150, 50, 0xFFFF, 0xFFFF}, {0x169, 101, 0x7FFF, 0x7FFF}, {0xA80, -1, 0x8000, 0x8000},
        {0x235, 0, 0x8000, 0x8000},  {0x520, 0, 0x8000, 0x8000},   {0x579, 0, 0x8000, 0x8000},
        {0x16A, 100, 4080, 4080},    {0x300, 50, 2040, 2040},      {0x57A, INT_MAX, 4080, 4080},
    };
    for (const auto& [wVersion, nVolume, wSpeaker, wMicrophone] : cases) {
        SCOPED_TRACE(wVersion);
        EXPECT_EQ(DeviceVolume(wVersion, AudioPath::Speaker, nVolume), wSpeaker);
        EXPECT_EQ(DeviceVolume(wVersion, AudioPath::Microphone, nVolume), wMicrophone);
    }
}

struct Detection : PhoneTest {
    Detection() : PhoneTest(sim::Model::Q50s, 0x180) {}

    bool AwaitPhone()
    {
        return WaitUntil([&] { return State().wMicrophoneVolume.has_value(); }, 3500);
    }
};

TEST_F(Detection, EachPlugInAppliesTheStoredVolumesAndLeavesThemAsTheyAre)
{
    const std::string content = "[Audio]\nSPKVolume = 150\nMICVolume = 60 ; mine\n";
    folder.Write("Custom.ini", content);
    handset.Unplug();
    Launch();
    for (int i = 0; i < 3; ++i) {
        Wait(1000);
        // With no handset the call fails and must not store its 10, which the comparison of the
        // whole file at the end would reveal.
        EXPECT_FALSE(_VelbrinWindow.SetPhoneMICVolume(10));
        EXPECT_EQ(rig.usb.OpenHandles(), 0);
        handset.Plug();
        ASSERT_TRUE(AwaitPhone());
        // The stored 150 counts as 100, which gives 4080. The microphone first gets one step less
        // than its 60, 59 * 4080 / 100 = 2407, and the stored value, 2448, by the time the next
        // wait is over.
        EXPECT_EQ(State().wSpeakerVolume, 4080);
        EXPECT_EQ(State().wMicrophoneVolume, 59 * 4080 / 100);
        Wait(2100);
        EXPECT_EQ(State().wMicrophoneVolume, 60 * 4080 / 100);
        handset.Unplug();
    }
    EXPECT_EQ(folder.Read("Custom.ini"), content);
}

TEST_F(Detection, AVolumeSetFromAnotherThreadIsStoredAndApplied)
{
    folder.Write("Custom.ini", "[Audio]\nMICVolume = 0\n");
    Launch();
    ASSERT_TRUE(AwaitPhone());
    // There is no step below a stored 0, so the first value is that of 1: 4080 / 100 = 40.
    EXPECT_EQ(State().wMicrophoneVolume, 40);
    EXPECT_TRUE(_VelbrinWindow.SetPhoneMICVolume(25));
    // Checked without waiting: the handset must have the volume, 25 * 4080 / 100, when the call
    // returns.
    EXPECT_EQ(State().wMicrophoneVolume, 1020);
    EXPECT_EQ(Stored("Audio", "MICVolume"), 25);
}

struct UnknownFirmware : PhoneTest {
    UnknownFirmware() : PhoneTest(sim::Model::Q50s, 0x1B0) {}
};

TEST_F(UnknownFirmware, IsLeftAlone)
{
    Launch();
    Wait(10'000);
    EXPECT_FALSE(_VelbrinWindow.IsPhoneConnected());
    EXPECT_EQ(State().nBeeps, 0);
}

// An incoming call is being fetched, so the quit and the loss meet inside each other's nested waits.
TEST(Shutdown, QuitAndUnplugAtAnyDistanceFromEachOtherLeaveNothingBehind)
{
    // Steps of 3 up to 150 probe the close encounters finely, then steps of 50 reach 1000.
    for (int nDelay = 0; nDelay <= 1000; nDelay += nDelay < 150 ? 3 : 50) {
        SCOPED_TRACE(nDelay);
        sim::VirtualClock clock;
        const sim::ScratchFolder folder;
        sim::ClockRunLoop loop;
        sim::Rig rig(loop, folder.Path(), sim::Model::Q50s);
        rig.Start();
        etlSleep(1000);
        rig.client.Incoming("alice");
        etlSleep(100);
        rig.handset.Unplug();
        etlSleep(nDelay);
        rig.Quit();
        EXPECT_EQ(clock.ThreadCount(), 1);
        EXPECT_EQ(rig.usb.OpenHandles(), 0);
    }
}

TEST(Shutdown, IsPromptAndOrderlyAtEveryStageOfTheLinkAndOfACall)
{
    const std::pair<int, void (*)(sim::Rig&)> story[] = {
        {4700, [](sim::Rig& rig) { rig.client.Incoming("alice"); }},  // the start-up queries follow
        {8000, [](sim::Rig& rig) { rig.client.Accept(); }},
        {8500, [](sim::Rig& rig) { rig.client.HangUp(); }},
        {9000, [](sim::Rig& rig) { rig.client.SetSilent(true); }},  // the keep-alive fails
        {11'500, [](sim::Rig& rig) { rig.handset.KeyDown("5"); }},
        {11'700, [](sim::Rig& rig) { rig.handset.KeyDown("DOWN"); }},
    };
    for (int nQuitTime = 0; nQuitTime <= 13'000; nQuitTime += nQuitTime == 0 ? 4700 : 230) {
        SCOPED_TRACE(nQuitTime);
        sim::VirtualClock clock;
        const sim::ScratchFolder folder;
        sim::ClockRunLoop loop;
        sim::Rig rig(loop, folder.Path(), sim::Model::Q50s);
        rig.client.AddContact({"alice"});
        rig.Start();
        const double dStart = etlNow();
        for (const auto& [nTime, act] : story) {
            // Events later than the quitting time are not acted on, and their sleeps end at that
            // time. For a quit at 8140 the call comes in and is accepted, but HangUp at 8500 does
            // not happen.
            etlSleep(dStart + std::min(nTime, nQuitTime) - etlNow());
            if (nTime <= nQuitTime)
                act(rig);
        }
        etlSleep(dStart + nQuitTime - etlNow());
        rig.Quit();
        EXPECT_LT(etlNow() - dStart - nQuitTime, 3000);
        EXPECT_EQ(rig.handset.State().nBeeps, 4);  // one for hello, three for goodbye
        EXPECT_EQ(clock.ThreadCount(), 1);
        EXPECT_EQ(rig.usb.OpenHandles(), 0);
    }
}

}  // namespace
}  // namespace velbrin::test
