#include "tests/device/device_bench.h"

#include <map>

namespace velbrin::test {
namespace {

Event PressOf(const std::string& key)
{
    static const std::map<std::string, unsigned> FUNCTION_KEYS = {
        {"IN", 0x81},     {"OUT", 0x82},    {"UP", 0x83},       {"DOWN", 0x84},     {"VOIP", 0x85},
        {"MUTE", 0x86},   {"SEND", 0x87},   {"END", 0x88},      {"SWITCH", 0x8B},   {"RELEASE", 0x8D},
        {"REDIAL", 0x91}, {"VOL_UP", 0x94}, {"VOL_DOWN", 0x95}, {"CONTACTS", 0x96}, {"CALLS", 0x97},
        {"HOLD", 0x99},   {"RING", 0x9A},
    };
    if (key.size() == 1)
        return {WM_DEVICE_DIGIT_KEY, static_cast<WPARAM>(key[0]), KEY_PRESSED};
    if (key == "HANDFREE")
        return {WM_DEVICE_HANDFREE_KEY, 0x8E, KEY_PRESSED};
    return {WM_DEVICE_FUNC_KEY, FUNCTION_KEYS.at(key), KEY_PRESSED};
}

Event ReleaseOf(const std::string& key)
{
    return {PressOf(key).uMsg, PressOf(key).wParam, KEY_RELEASED};
}

std::vector<Event> EventsOf(DeviceBench& bench, std::initializer_list<std::uint8_t> rawKeys)
{
    for (const std::uint8_t nRaw : rawKeys)
        bench.handset.RawKeyDown(nRaw);
    return bench.Events();
}

// The larger keypads take the key ring round once on the way.
TEST(DeviceEvents, EveryKeyOfEveryKeypad)
{
    const std::pair<Model, std::uint16_t> keypads[] = {
        {Model::Q50s, 0x150}, {Model::Q50H, 0x10FF}, {Model::Q50H, 0x1100}, {Model::K19, 0x2FF},
        {Model::K19, 0x330},  {Model::L93, 0x520},   {Model::M57, 0x1120},  {Model::V72, 0xAFF},
    };
    for (const auto& [model, wFirmware] : keypads) {
        OpenBench bench(model, wFirmware);
        for (const std::string& key : bench.handset.Keys()) {
            bench.handset.KeyDown(key);
            bench.handset.KeyUp();
            if (model == Model::L93)
                EXPECT_THAT(bench.Events(), ElementsAre(PressOf(key)));
            else
                EXPECT_THAT(bench.Events(), ElementsAre(PressOf(key), ReleaseOf(key)));
        }
    }
}

TEST(DeviceEvents, K19HasASecondSendKeyOrOneWithoutAName)
{
    const auto eventsOf = [](std::uint16_t wFirmware, std::uint8_t nRaw) {
        OpenBench bench(Model::K19, wFirmware);
        return EventsOf(bench, {nRaw});
    };
    EXPECT_THAT(eventsOf(0x2FF, 0x25), ElementsAre(PressOf("SEND")));
    EXPECT_THAT(eventsOf(0x330, 0x10), ElementsAre(Event{WM_DEVICE_FUNC_KEY, 0x98, 1}));
}

TEST(DeviceEvents, EachModelHasItsWayWithAReleaseTooMany)
{
    const std::pair<Model, std::vector<Event>> cases[] = {
        {Model::Q50s,
         {{WM_DEVICE_FUNC_KEY, 0xFF, 0}, PressOf("1"), ReleaseOf("1"), {WM_DEVICE_FUNC_KEY, 0xFF, 0}}},
        {Model::Q50H, {PressOf("1"), ReleaseOf("1"), ReleaseOf("1")}},
        {Model::M57, {PressOf("1"), ReleaseOf("1")}},
    };
    for (const auto& [model, events] : cases) {
        OpenBench bench(model);
        EXPECT_EQ(EventsOf(bench, {0xFF, 0x00, 0xFF, 0xFF}), events);
    }
}

TEST(DeviceEvents, KeysFromBeforeTheOpenAreSkippedAndUnmappedOnesPassUnchanged)
{
    DeviceBench bench(Model::Q50s);
    bench.handset.KeyDown("1");
    ASSERT_TRUE(bench.Open());
    EXPECT_THAT(EventsOf(bench, {0x40, 0x8E}),
                ElementsAre(Event{WM_DEVICE_DIGIT_KEY, 0x40, 1}, Event{WM_DEVICE_FUNC_KEY, 0x8E, 1}));
}

TEST(DeviceEvents, K19ReportsItsHookFromTheFirstPoll)
{
    DeviceBench bench(Model::K19);
    bench.handset.SetLifted(true);
    ASSERT_TRUE(bench.Open());
    EXPECT_THAT(bench.Events(), ElementsAre(Event{WM_DEVICE_HOOK, 1}));
    bench.handset.SetLifted(false);
    EXPECT_THAT(bench.Events(), ElementsAre(Event{WM_DEVICE_HOOK, 0}));
}

TEST(DeviceEvents, BoxReportsHookRingAndLineDigits)
{
    OpenBench bench(Model::L93);
    const auto statusEvents = [&](bool bLifted, bool bRinging) {
        bench.handset.SetLifted(bLifted);
        bench.handset.SetLineRinging(bRinging);
        return bench.Events();
    };
    EXPECT_THAT(statusEvents(true, false), ElementsAre(Event{WM_DEVICE_HOOK, 1}));
    EXPECT_THAT(statusEvents(true, true), ElementsAre(Event{WM_DEVICE_PSTN_RING, 1}));
    EXPECT_THAT(statusEvents(false, false),
                ElementsAre(Event{WM_DEVICE_PSTN_RING, 0}, Event{WM_DEVICE_HOOK, 0}));
    EXPECT_THAT(EventsOf(bench, {0x15, 0x0A, 0x1C, 0x1A}),
                ElementsAre(Event{WM_DEVICE_LINE_DIGIT, '5', 1}, Event{WM_DEVICE_LINE_DIGIT, '#', 1},
                            Event{WM_DEVICE_LINE_DIGIT, 0x0A, 1}));
}

TEST(DeviceEvents, V72ReportsItsBaseAlsoDuringAnExchange)
{
    DeviceBench bench(Model::V72);
    ASSERT_TRUE(bench.Open());
    EXPECT_THAT(bench.Events(), ElementsAre(Event{WM_DEVICE_DOCK, 1}));

    bench.handset.SetLifted(true);
    bench.handset.RequestChannel();
    bench.handset.SetBattery(0xFF);
    EXPECT_EQ(bench.Ask(CMD_DEV_GET_BATTERY), 5);
    EXPECT_THAT(bench.Events(), ElementsAre(Event{WM_DEVICE_DOCK, 0}, Event{WM_DEVICE_CHANNEL_REQUEST}));
}

TEST(DeviceEvents, AReportOfAnyLengthAndChecksumIsTaken)
{
    OpenBench bench(Model::M57);
    sim::Packet oversized(3000, 0x01);
    oversized[0] = 0x81;
    bench.handset.InjectReport(oversized);
    bench.handset.InjectReport({0x85});  // the earlier report fills it up
    bench.handset.InjectReport({0x77, 0, 0, 0, 0});
    EXPECT_THAT(bench.Events(), ElementsAre(PressOf("2"), Event{WM_DEVICE_DOCK, 1}));
}

}  // namespace
}  // namespace velbrin::test
