/*
 * Opens and closes simulated handsets and checks what each open accepts, sends and leaves behind.
 * A DeviceBench has to be opened by the test, while an OpenBench takes commands at once. The tests
 * then compare packets, events, trace lines or the count of open handles.
 */
#include "tests/device/device_bench.h"
#include "tests/support/trace_recorder.h"

namespace velbrin::test {
namespace {

TEST(DeviceOpen, EachDriverTakesItsOwnFirmwareAndNoOther)
{
    const struct {
        Model model;
        // Both ends of each range are listed here, and refused holds the values just outside them.
        // Q50s takes 0x100 to 0x1AF and 0x1C0 to 0x1CF, so 0x1B0 and 0x1BF probe the gap between.
        std::vector<std::uint16_t> accepted;
        std::vector<std::uint16_t> refused;
    } cases[] = {
        {Model::Q50s, {0x100, 0x1AF, 0x1C0, 0x1CF}, {0xFF, 0x1B0, 0x1BF, 0x1D0}},
        {Model::Q50H, {0x1000, 0x10FF, 0x1100, 0x111F}, {0xFFF, 0x1120}},
        {Model::K19, {0x200, 0x2FF, 0x330, 0x4FF}, {0x1FF, 0x300, 0x32F, 0x500}},
        {Model::L93, {0x520, 0x53F, 0x570, 0x58F}, {0x51F, 0x540, 0x56F, 0x590}},
        {Model::M57, {0xA00, 0xAFF, 0x1120, 0x113F}, {0x9FF, 0xB00, 0x111F, 0x1140}},
    };
    for (const auto& [model, accepted, refused] : cases) {
        for (const std::uint16_t wFirmware : accepted)
            EXPECT_EQ(OpenBench(model, wFirmware).Ask(CMD_DEV_GET_VERSION), wFirmware);
        for (const std::uint16_t wFirmware : refused) {
            DeviceBench bench(model, wFirmware);
            EXPECT_FALSE(bench.Open());
            bench.ExpectNothingOpen();
        }
    }
}

TEST(DeviceOpen, TheFamilyMaskChoosesTheDrivers)
{
    const std::pair<Model, std::vector<unsigned>> cases[] = {
        {Model::Q50s, {0x01}},      {Model::Q50H, {0x01}}, {Model::K19, {0x02, 0x03}},
        {Model::L93, {0x08, 0x18}}, {Model::M57, {0x20}},  {Model::V72, {0x20}},
    };
    for (const auto& [model, masks] : cases) {
        DeviceBench bench(model);
        std::vector<unsigned> opened;
        // A mask is more than a set of bits to test: the K19 opens with 0x02 and 0x03, yet the
        // Q50s with 0x01 and not with 0x03. The masks are tried in ascending order, and the
        // expected lists must keep that order.
        for (const unsigned nMask : {0x00, 0x01, 0x02, 0x03, 0x08, 0x10, 0x18, 0x20}) {
            if (bench.Open(nMask))
                opened.push_back(nMask);
            bench.Close();
            bench.ExpectNothingOpen();
        }
        EXPECT_EQ(opened, masks);
    }
}

TEST(DeviceOpen, AsksItsQuestionsThenBlanksTheScreen)
{
    const struct {
        Model model;
        std::uint16_t wFirmware;
        // A packet with 04 carries a count, then an offset. On the Q50s, 0x0B bytes at 0, 0x0B at
        // 0x0B and 2 at 0x16 blank 24 bytes; firmware 0x1C5 needs 4 at 0x16 for its 26. Trailing
        // zero bytes are left out of the strings.
        Packets first;
        const char* szSerial;
    } cases[] = {
        {Model::Q50s,
         0x150,
         {"87 01", "80 01", "8E 0B", "04 0B", "04 0B 00 0B", "04 02 00 16", "80 01"},
         "0123456789ABCDEF0FF0"},
        {Model::Q50s,
         0x1C5,
         {"87 01", "80 01", "8E 0B", "04 0B", "04 0B 00 0B", "04 04 00 16", "80 01"},
         "0123456789ABCDEF0FF0"},
        {Model::Q50H,
         0x10FF,
         {"87 01", "8E 04 02", "04 04", "04 04 04", "04 04 08", "04 04 0C", "04 04 10", "04 04 14"},
         "0123ABCD"},
        {Model::Q50H, 0x1100, {"87 01", "8E 04 02"}, "0123ABCD"},
        {Model::K19, 0x200, {"87 01", "80 01", "04 0B", "04 0B 00 0B", "04 02 00 16", "80 01", "8B 01"}, ""},
        {Model::L93, 0x520, {"87 01", "80 01", "80 01", "8D 01"}, ""},
    };
    for (const auto& [model, wFirmware, first, szSerial] : cases) {
        DeviceBench bench(model, wFirmware);
        ASSERT_TRUE(bench.Open());
        etlSleep(20);  // the first poll does not wait for its period
        EXPECT_EQ(bench.TakePackets(true), first);

        // The question mark shows whether the command wrote at all: for K19 and L93 an empty
        // string has to replace it. The longest serial takes 20 characters and its terminator.
        char szID[22] = "?";
        bench.Ask(CMD_DEV_GET_SERIAL, ToParam(szID));
        EXPECT_STREQ(szID, szSerial);
    }
}

TEST(DeviceOpen, WithoutRightsOrThreadsLeavesNothingOpen)
{
    DeviceBench bench(Model::K19);
    const std::function<void(bool)> refusals[] = {
        [&](bool bRefuse) { bench.usb.RefuseUsbOpens(bRefuse); },
        [&](bool bRefuse) { bench.usb.RefuseHidOpens(bRefuse); },
        [&](bool bRefuse) { bench.clock.RefuseThreads(bRefuse); },
    };
    // The same bench goes through the three refusals, so the open at the end also shows that no
    // failed attempt blocks a later one.
    for (const auto& refuse : refusals) {
        refuse(true);
        EXPECT_FALSE(bench.Open());
        bench.ExpectNothingOpen();
        refuse(false);
    }
    EXPECT_TRUE(bench.Open());
}

TEST(DeviceOpen, WritesToTheHandsetItFoundAndClosesEveryInterface)
{
    sim::Handset other(Model::Q50H);
    DeviceBench bench(Model::K19);
    bench.usb.Attach(other);
    bench.usb.OfferHidInterfaces(2);
    ASSERT_TRUE(bench.Open());
    EXPECT_EQ(bench.usb.OpenHandles(), 1 + 4);

    // Losing the handset that was not chosen must raise no event, and commands must still arrive
    // at the chosen one.
    other.Unplug();
    EXPECT_THAT(bench.Events(), IsEmpty());
    bench.Send(CMD_DEV_SET_SPEAKER, 1);
    EXPECT_TRUE(bench.handset.State().bSpeaker);

    bench.Close();
    bench.ExpectNothingOpen();
}

TEST(DeviceOpen, AHandleEndsWithItsDevice)
{
    {
        // The inner block destroys the bench before the last expectation, which needs the driver's
        // thread to be gone.
        OpenBench bench(Model::L93);
        EXPECT_EQ(DeviceControl(0, CMD_DEV_GET_VERSION), 0);
        bench.Close();
        EXPECT_THAT(bench.Close(), IsEmpty());
        EXPECT_THAT(bench.Send(CMD_DEV_GET_VERSION), IsEmpty());
        EXPECT_THAT(bench.Events(), IsEmpty());
    }
    EXPECT_EQ(DeviceControl(0, CMD_DEV_OPEN_DEVICE, 0, FAMILY_L93), 0);  // the thread has ended
}

TEST(DeviceOpen, TracesTheBytesOfBothDirections)
{
    // The recorder has to exist before the bench, since the line with Device_Q50H() is traced
    // while the device opens.
    TraceRecorder trace;
    OpenBench bench(Model::Q50H);
    bench.Send(CMD_DEV_BACKLIGHT, 1);
    bench.Send(CMD_DEV_SET_VOLUME, 0x1234, PARAM_UNCHANGED);
    bench.handset.InjectReport({0x81, 0x0D, 0, 0, 0, 0, 0, 0});
    bench.Events();
    EXPECT_THAT(trace.Take(), testing::IsSupersetOf({"Device_Q50H()", ">+>-05 01 00 00 00 00 00 FA ",
                                                     ">+>-21 01 00 02 00 02 02 00 34 12 ",
                                                     "<-<-81 0D 00 00 00 00 00 00 ", "<=< Key Down 81"}));
}

}  // namespace
}  // namespace velbrin::test
