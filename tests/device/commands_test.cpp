#include "tests/device/device_bench.h"

namespace velbrin::test {
namespace {

constexpr WPARAM BEEP_1049_HZ_50_MS = 0x00320419;
constexpr LPARAM THREE_TIMES_300_MS_APART = 0x012C0003;

constexpr const char* STOP = "03 01";
constexpr const char* MODE_FF = "11 01 00 00 FF";
constexpr const char* MODE_EF = "11 01 00 00 EF";
constexpr const char* RING_0 = "02 0A 00 00 FB 1D 00 0C FC 17 00 0C";
constexpr const char* RING_1 = "02 0A 00 00 FC 17 00 05 FB 1D 00 05";
constexpr const char* RING_3 = "02 0A 00 00 FE 9B 00 05 FE 3A 00 05";
constexpr const char* RING_10 = "02 0A 00 00 FC 17 00 0C FB 1D 00 0C";

struct Step {
    unsigned nCommand;
    WPARAM p1;
    LPARAM p2;
    Packets packets;
};

void ExpectSteps(OpenBench&& bench, std::initializer_list<Step> steps)
{
    for (const auto& [nCommand, p1, p2, packets] : steps)
        EXPECT_EQ(bench.Send(nCommand, p1, p2), packets) << std::hex << nCommand << " " << p1 << " " << p2;
}

TEST(DeviceCommands, ToneGenerator)
{
    for (const Model model : {Model::Q50s, Model::M57}) {
        ExpectSteps(OpenBench(model),
                    {
                        {CMD_DEV_RING, 5000, 0, {MODE_FF, RING_0, "03 01 00 00 04"}},
                        {CMD_DEV_RING, 0, 0, {STOP}},
                        {CMD_DEV_SELECT_RING, 3, 1, {STOP, MODE_EF, RING_1, "03 01 00 00 0A"}},
                        {CMD_DEV_SELECT_RING, 40, 0, {STOP, MODE_FF, RING_10}},
                        {CMD_DEV_BEEP,
                         BEEP_1049_HZ_50_MS,
                         1,
                         {STOP, MODE_FF, "02 0A 00 00 FC 46 00 05", "03 01 00 00 01"}},
                        {CMD_DEV_BEEP,
                         0xFFCE0419,
                         THREE_TIMES_300_MS_APART,
                         {STOP, MODE_EF, "02 0A 00 00 FC 46 00 05 FF FF 00 1E", "03 01 00 00 03"}},
                        {CMD_DEV_RING, 5000, 0, {MODE_FF, RING_10, "03 01 00 00 04"}},
                    });
    }
    ExpectSteps(OpenBench(Model::Q50s, 0x102), {{CMD_DEV_SELECT_RING, 3, 0, {STOP, MODE_FF, RING_3}}});
    ExpectSteps(OpenBench(Model::Q50s, 0x103), {{CMD_DEV_SELECT_RING, 3, 0, {STOP, MODE_EF, RING_1}}});
}

TEST(DeviceCommands, TheElevenRings)
{
    const std::pair<std::string, std::string> rings[] = {
        {"FB 1D 00 0C FC 17 00 0C", "04"}, {"FC 17 00 05 FB 1D 00 05", "0A"},
        {"FE 60 00 05 FD D5 00 05", "0A"}, {"FE 9B 00 05 FE 3A 00 05", "0A"},
        {"FC 17 00 0A FB 1D 00 0A", "05"}, {"FE 60 00 0A FD D5 00 0A", "05"},
        {"FE 9B 00 0A FE 3A 00 0A", "05"}, {"FC 17 00 19 FB 1D 00 19", "02"},
        {"FE 60 00 19 FD D5 00 19", "02"}, {"FE 9B 00 19 FE 3A 00 19", "02"},
        {"FC 17 00 0C FB 1D 00 0C", "04"},
    };
    OpenBench bench(Model::Q50s);
    WPARAM nCode = 0;
    for (const auto& [tones, repeats] : rings) {
        EXPECT_THAT(bench.Send(CMD_DEV_SELECT_RING, nCode, 1),
                    ElementsAre(STOP, MODE_FF, "02 0A 00 00 " + tones, "03 01 00 00 " + repeats));
        nCode += 2;
    }
}

TEST(DeviceCommands, Q50HHasAShortFormOfEach)
{
    ExpectSteps(OpenBench(Model::Q50H),
                {
                    {CMD_DEV_SELECT_RING, 3, 1, {"03", "11 EF", "02 17 05 1D 05", "03 0A"}},
                    {CMD_DEV_BEEP,
                     BEEP_1049_HZ_50_MS,
                     THREE_TIMES_300_MS_APART,
                     {"03", "11 FF", "02 16 05 FF 1E", "03 03"}},
                    {CMD_DEV_BACKLIGHT, 7, 0, {"05 01"}},
                });
}

TEST(DeviceCommands, K19)
{
    ExpectSteps(OpenBench(Model::K19), {
                                           {CMD_DEV_DIAL_TONE, DIAL_TONE_ON, 0, {"09 01 00 00 01"}},
                                           {CMD_DEV_DIAL_TONE, DIAL_TONE_OFF, 0, {"09 01"}},
                                           {CMD_DEV_SET_SPEAKER, 5, 0, {"0C 01 00 00 01"}},
                                           {CMD_DEV_SET_SPEAKER, 0, 0, {"0C 01"}},
                                           {CMD_DEV_BACKLIGHT, 1, 0, {"12 01 00 00 01"}},
                                           {CMD_DEV_RING, 5000, 0, {}},
                                       });
}

TEST(DeviceCommands, GatewayBox)
{
    ExpectSteps(OpenBench(Model::L93), {
                                           {CMD_DEV_DIAL_TONE, DIAL_TONE_ON, 0, {"09 01 00 00 01"}},
                                           {CMD_DEV_DIAL_TONE, DIAL_TONE_MESSAGE, 0, {"09 01"}},
                                           {CMD_DEV_BOX_LINE_PATH, 1, 0, {"05 02 00 00 00 FF"}},
                                           {CMD_DEV_BOX_LINE_PATH, 0, 1, {"05 02 00 00 FF"}},
                                           {CMD_DEV_BOX_PSTN_RELAY, 2, 0, {"0E 01 00 00 01"}},
                                           {CMD_DEV_BOX_REFUSE_PSTN, 2, 0, {"07 01 00 00 01"}},
                                           {CMD_DEV_BOX_RING, 5, 0, {"01 01 00 00 01"}},
                                           {CMD_DEV_BOX_RING_CADENCE, 1000, 0, {"01 01"}},
                                           {CMD_DEV_DRAW_SCREEN, LCD_TYPE_CLOCK, 0, {}},
                                           {CMD_DEV_BACKLIGHT, 1, 0, {}},
                                       });
}

TEST(DeviceCommands, V72)
{
    ExpectSteps(OpenBench(Model::V72),
                {
                    {CMD_DEV_SELECT_RING, 6, 1, {STOP, "02 01 00 00 06", "03 01 00 00 01"}},
                    {CMD_DEV_SELECT_RING, 2, 0, {STOP, "02 01 00 00 02"}},
                    {CMD_DEV_RING, 5000, 0, {STOP, "03 01 00 00 01"}},
                    {CMD_DEV_RING, 0, 0, {STOP}},
                    {CMD_DEV_BACKLIGHT, 1, 0, {"05 01 00 00 01"}},
                    {CMD_DEV_LED_BLINK, 500, 500, {"14 01 00 00 01"}},
                    {CMD_DEV_SET_SPEAKER, 2, 0, {"13 01 00 00 02", "14 01 00 00 01"}},
                    {CMD_DEV_SET_SPEAKER, 0, 0, {"13 01", "14 01"}},
                    {CMD_DEV_SET_CHANNEL, PARAM_UNCHANGED, 0x21, {"07 00 00 00 21 21 21"}},
                    {CMD_DEV_SET_CHANNEL, 0x1234, 0x21, {"06 00 00 00 12 34 21 21"}},
                    {CMD_DEV_GET_CHANNEL, 0, 0, {"86 01"}},
                });
}

TEST(DeviceCommands, V72ReadsChannelAndBattery)
{
    OpenBench bench(Model::V72);
    bench.Send(CMD_DEV_SET_CHANNEL, 0x9234, 0xA1);
    int nValue = 0;
    int nAddress = 0;
    bench.Send(CMD_DEV_GET_CHANNEL, ToParam(&nValue), ToParam(&nAddress));
    EXPECT_EQ(std::pair(nValue, nAddress), std::pair(0x9234, 0xA1));

    const std::pair<std::uint8_t, int> levels[] = {{0xC2, 0}, {0xC3, 1}, {0xCC, 1}, {0xCD, 2}, {0xD9, 2},
                                                   {0xDA, 3}, {0xE4, 3}, {0xE5, 4}, {0xEF, 4}, {0xF0, 5}};
    for (const auto& [nReading, nLevel] : levels) {
        bench.handset.SetBattery(nReading);
        EXPECT_EQ(bench.Ask(CMD_DEV_GET_BATTERY), nLevel);
    }
    bench.handset.GoMuteAfter(0);
    EXPECT_EQ(bench.Ask(CMD_DEV_GET_BATTERY), 3);
}

TEST(DeviceCommands, VolumeAudioNamesAndTheCommandsNobodyTakes)
{
    using enum UsbVolumeRequest::Path;
    for (const Model model : ALL_MODELS) {
        OpenBench bench(model);
        const bool bQ50H = model == Model::Q50H;
        const auto speaker = bQ50H ? UsbVolumeRequest{Playback, 0x0200, 0x0200, 0xE234}
                                   : UsbVolumeRequest{Playback, 0x0201, 0x0600, 0xE234};
        const auto microphone = bQ50H ? UsbVolumeRequest{Capture, 0x0200, 0x0600, 0x50}
                                      : UsbVolumeRequest{Capture, 0x0201, 0x0500, 0x50};
        bench.Send(CMD_DEV_SET_VOLUME, 0xE234, 0x50);
        bench.Send(CMD_DEV_SET_VOLUME, PARAM_UNCHANGED, 0x50);
        bench.Send(CMD_DEV_SET_VOLUME, 0xE234, -1);
        EXPECT_THAT(bench.handset.TakeVolumeRequests(),
                    ElementsAre(speaker, microphone, microphone, speaker));

        char szInput[AUDIO_NAME_SIZE] = "untouched";
        bench.Send(CMD_DEV_GET_INFO, 0, ToParam(szInput));
        EXPECT_STREQ(szInput, model == Model::K19 ? "untouched" : "USB Audio Device");

        for (const unsigned nCommand :
             {CMD_DEV_KEY_TONE, CMD_DEV_RING_MELODY, CMD_DEV_SELECT_MELODY, CMD_DEV_SET_ICONS, 0x50EU})
            EXPECT_THAT(bench.Send(nCommand, 1, 1), IsEmpty());
        EXPECT_THAT(bench.Wait(200), IsEmpty());
    }
}

// Each packet comes so long after the one before, give or take 20 ms.
void ExpectRhythm(DeviceBench& bench, std::initializer_list<std::pair<double, const char*>> beats)
{
    for (const auto& [dAfter, szPacket] : beats) {
        EXPECT_THAT(bench.Wait(dAfter - 20), IsEmpty());
        Packets packets;
        for (int nWaited = 0; packets.empty() && nWaited < 40; ++nWaited)
            packets = bench.Wait(1);
        ASSERT_THAT(packets, testing::Contains(szPacket));
    }
}

TEST(DeviceTimers, LampBlinksAndTogglesBack)
{
    constexpr const char* ON = "05 01 00 00 01";
    constexpr const char* OFF = "05 01";
    OpenBench bench(Model::Q50s);
    EXPECT_THAT(bench.Send(CMD_DEV_LED_BLINK, 200, 1800), ElementsAre(ON));
    ExpectRhythm(bench, {{200, OFF}, {1800, ON}, {200, OFF}});

    EXPECT_THAT(bench.Send(CMD_DEV_BACKLIGHT_TIMED, 1, 15000), ElementsAre(ON));
    EXPECT_THAT(bench.Wait(5000), IsEmpty());
    EXPECT_THAT(bench.Send(CMD_DEV_BACKLIGHT_TIMED, 0, 5000), ElementsAre(OFF));
    ExpectRhythm(bench, {{5000, ON}});
    EXPECT_THAT(bench.Wait(20000), IsEmpty());

    for (const unsigned nCommand : {CMD_DEV_LED_BLINK, CMD_DEV_BACKLIGHT_TIMED}) {
        bench.Send(nCommand, 250, 250);
        EXPECT_THAT(bench.Send(CMD_DEV_BACKLIGHT, 0), ElementsAre(OFF));
        EXPECT_THAT(bench.Wait(1000), IsEmpty());
    }
}

TEST(DeviceTimers, RingRepeatsUntilItIsStopped)
{
    OpenBench bench(Model::Q50s);
    bench.Send(CMD_DEV_RING, 5000);
    ExpectRhythm(bench, {{5000, MODE_FF}});
    EXPECT_THAT(bench.Wait(10), ElementsAre(RING_0, "03 01 00 00 04"));
    bench.Send(CMD_DEV_SELECT_RING, 6);
    EXPECT_THAT(bench.Wait(5000), ElementsAre(MODE_FF, RING_3, "03 01 00 00 0A"));
    bench.Send(CMD_DEV_RING, 0);
    EXPECT_THAT(bench.Wait(6000), IsEmpty());
}

TEST(DeviceTimers, BoxRingsInItsCadence)
{
    constexpr const char* ON = "01 01 00 00 01";
    constexpr const char* OFF = "01 01";
    OpenBench bench(Model::L93);
    EXPECT_THAT(bench.Send(CMD_DEV_BOX_RING_CADENCE, 1000, 4000), ElementsAre(OFF, ON));
    ExpectRhythm(bench, {{1000, OFF}, {4000, ON}, {1000, OFF}});
    EXPECT_THAT(bench.Send(CMD_DEV_BOX_RING_CADENCE, 0, 0), ElementsAre(OFF));
    EXPECT_THAT(bench.Wait(6000), IsEmpty());
}

TEST(DeviceTimers, DotHandsetsGetAKeepAliveEveryFiftyPolls)
{
    OpenBench bench(Model::M57);
    etlSleep(10 * 50 * 55);  // the message loop makes a poll 55 ms
    EXPECT_THAT(bench.TakePackets(true), ElementsAreArray(Packets(10, "87 01")));
    EXPECT_THAT(bench.Events(), IsEmpty());
}

TEST(DeviceClose, EndsARingAndADialTone)
{
    const std::pair<Model, Step> cases[] = {
        {Model::Q50s, {CMD_DEV_RING, 5000, 0, {}}},
        {Model::Q50H, {CMD_DEV_SELECT_RING, 1, 1, {}}},
        {Model::M57, {CMD_DEV_RING, 5000, 0, {}}},
        {Model::V72, {CMD_DEV_RING, 5000, 0, {}}},
        {Model::L93, {CMD_DEV_BOX_RING_CADENCE, 1000, 4000, {}}},
        {Model::L93, {CMD_DEV_DIAL_TONE, DIAL_TONE_ON, 0, {}}},
        {Model::K19, {CMD_DEV_DIAL_TONE, DIAL_TONE_ON, 0, {}}},
    };
    for (const auto& [model, step] : cases) {
        OpenBench bench(model);
        const auto isSounding = [&] {
            return bench.handset.State().bRinging || bench.handset.State().bDialTone;
        };
        bench.Send(step.nCommand, step.p1, step.p2);
        ASSERT_TRUE(isSounding());
        UninstallDeviceDriver();
        EXPECT_FALSE(isSounding());
        InstallDeviceDriver();
    }
}

TEST(DeviceClose, LetsTheClosingBeepsPlay)
{
    for (const Model model : {Model::Q50s, Model::M57, Model::V72}) {
        OpenBench bench(model);
        bench.Send(CMD_DEV_RING, 5000);
        bench.Send(CMD_DEV_BEEP, BEEP_1049_HZ_50_MS, THREE_TIMES_300_MS_APART);
        EXPECT_THAT(bench.Close(), testing::Not(testing::Contains(STOP)));
    }
}

}  // namespace
}  // namespace velbrin::test
