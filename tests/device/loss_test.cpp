#include "device/device_manager.h"
#include "tests/device/device_bench.h"
#include "tests/support/wait.h"

namespace velbrin::test {
namespace {

auto CountLosses(const std::vector<Event>& events)
{
    return std::count(events.begin(), events.end(), Event{WM_DEVICE_LOSE});
}

// Every kind of device takes some of this.
void DrawAndRing(DeviceHandle hDevice, Model model)
{
    const std::vector<std::uint8_t> picture(DOT_IMAGE_SIZE, 0x55);
    DeviceControl(hDevice, CMD_DEV_DRAW_SCREEN,
                  FamilyOf(model) == FAMILY_DOT ? ToParam(picture.data()) : WPARAM{LCD_TYPE_CLOCK});
    DeviceControl(hDevice, CMD_DEV_RING, 5000);
    DeviceControl(hDevice, CMD_DEV_BOX_RING_CADENCE, 1000, 4000);
    DeviceControl(hDevice, CMD_DEV_LED_BLINK, 200, 1800);
}

TEST(DeviceLoss, AnUnplugAtAnyPacketIsReportedOnceAndLeavesNothing)
{
    for (const Model model : ALL_MODELS) {
        DeviceBench bench(model);
        // Until a run gets through its open, draw, ring and the first polls untouched.
        bool bSurvived = false;
        for (int nPackets = 0; !bSurvived; ++nPackets) {
            SCOPED_TRACE(nPackets);
            bench.handset.Plug();
            bench.handset.UnplugAfter(nPackets);
            const bool bOpened = bench.Open();
            DrawAndRing(bench.hDevice, model);
            etlSleep(150);
            bSurvived = bench.handset.IsPlugged();
            ASSERT_TRUE(bOpened || !bSurvived);
            bench.handset.Unplug();

            EXPECT_EQ(CountLosses(bench.Events()), bOpened ? 1 : 0);
            bench.ExpectNothingOpen();
            EXPECT_EQ(bench.Ask(CMD_DEV_GET_VERSION), 0);
        }
    }
}

TEST(DeviceLoss, SilenceFailsAnOpenAndLosesOnlyAPolledHandset)
{
    const struct {
        Model model;
        int nQuestionsOfOpen;
        bool bPolled;
    } cases[] = {{Model::Q50s, 3, true}, {Model::Q50H, 2, false}, {Model::K19, 2, true},
                 {Model::L93, 2, true},  {Model::M57, 1, false},  {Model::V72, 2, false}};
    for (const auto& [model, nQuestionsOfOpen, bPolled] : cases) {
        DeviceBench bench(model);
        for (int nAnswered = 0; nAnswered <= nQuestionsOfOpen; ++nAnswered) {
            bench.ExpectNothingOpen();
            bench.handset.GoMuteAfter(nAnswered);
            EXPECT_EQ(bench.Open(), nAnswered == nQuestionsOfOpen);
        }
        etlSleep(600);
        EXPECT_EQ(CountLosses(bench.Events()), 0);
        EXPECT_EQ(CountLosses(bench.Events()), bPolled ? 1 : 0);
    }
}

// The request to end overtakes the message that would have disposed of the lost device.
TEST(DeviceLoss, DuringTheUninstallLeavesNoDeviceBehind)
{
    OpenBench bench(Model::L93);
    bench.handset.GoMuteAfter(0);
    etlSleep(200);
    UninstallDeviceDriver();
    EXPECT_EQ(CountLosses(bench.Events()), 1);
    EXPECT_FALSE(_WindowHelper.LivesOn(PointerIn<uCWindow>(bench.hDevice), &_USBDeviceThread));
    InstallDeviceDriver();
}

// In real time, so that the threads do run side by side: two send commands while the handset goes away.
TEST(DeviceLoss, RacesWithCommandsFromOtherThreads)
{
    for (const Model model : {Model::Q50s, Model::Q50H, Model::V72}) {
        sim::Handset handset(model);
        sim::SimulatedUsb usb(handset);
        EventLog owner;
        ASSERT_TRUE(InstallDeviceDriver());

        DeviceHandle hDevice = 0;  // a busy machine can make an answer late, so it may take several tries
        EXPECT_TRUE(WaitUntil([&] {
            hDevice = DeviceControl(0, CMD_DEV_OPEN_DEVICE, ToParam<uCWindow>(&owner), FamilyOf(model));
            return hDevice != 0;
        }));
        std::array<xThread, 2> senders;
        for (xThread& sender : senders) {
            sender.Start([&] {
                // Commands are served before timers: the pauses grow until the poll gets its turn.
                for (double dPause = 1; DeviceControl(hDevice, CMD_DEV_GET_VERSION) != 0; dPause *= 2) {
                    DrawAndRing(hDevice, model);
                    handset.KeyDown("5");
                    etlSleep(dPause);
                }
            });
        }
        EXPECT_TRUE(WaitUntil([&] { return handset.State().nRingStarts >= 2; }));
        handset.Unplug();
        for (xThread& sender : senders)
            sender.Join();

        UninstallDeviceDriver();
        std::ptrdiff_t nLosses = 0;
        EXPECT_TRUE(WaitUntil([&] { return (nLosses += CountLosses(owner.Take())) > 0; }));
        EXPECT_EQ(nLosses, 1);
        EXPECT_EQ(usb.OpenHandles(), 0);
    }
}

}  // namespace
}  // namespace velbrin::test
