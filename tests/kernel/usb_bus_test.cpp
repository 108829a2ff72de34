/*
 * Tests the system's USB bus on devices that the kernel really sees. The first tests plug in the
 * simulated handset and look at finding, opening, access rights and leaks. The speaker tests bind
 * and unbind the kernel's sound driver to change who holds the device, set a volume, and read it
 * back from the device itself. Whatever a test opens it must also close, since the fixture
 * compares the number of open files at the end.
 */
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/trace_recorder.h"

#include <fstream>

#include <fcntl.h>
#include <linux/usbdevice_fs.h>
#include <malloc.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velbrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SystemUsb = KernelFixture;

TEST_F(SystemUsb, FindsTheHandsetAndOnlyItsTelephonyInterface)
{
    Plug(sim::Model::Q50s);
    const UsbDeviceInfo device = Find(sim::HANDSET_VENDOR).value();
    // Both handles stay open across the Unplug below, to show how they fail afterwards: a read
    // that merely times out gives 0, one on a removed device -1.
    const auto pHandle = m_pBus->Open(device);
    const auto interfaces = m_pBus->OpenHidInterfaces(HANDSET_FILTER);
    ASSERT_TRUE(pHandle);
    ASSERT_EQ(interfaces.size(), 1U);
    EXPECT_EQ(pHandle->ReadManufacturer(), sim::HANDSET_MANUFACTURER);
    EXPECT_EQ(pHandle->ReadProduct(), "VOIP USB Phone           ");
    EXPECT_EQ(interfaces[0]->DeviceNode(), device.strNode);

    sim::Packet packet(16);
    EXPECT_EQ(interfaces[0]->Read(packet, 10), 0);
    Unplug();
    EXPECT_EQ(interfaces[0]->Read(packet, 10), -1);
    EXPECT_FALSE(interfaces[0]->Write(packet));
    EXPECT_EQ(errno, ENODEV);
    EXPECT_EQ(pHandle->ReadProduct(), std::nullopt);
    EXPECT_FALSE(m_pBus->Open(device));
}

TEST_F(SystemUsb, NamesTheNodesThatTheUserMayNotOpen)
{
    constexpr uid_t NOBODY = 65534;
    Plug(sim::Model::Q50s);
    const UsbDeviceInfo device = Find(sim::HANDSET_VENDOR).value();
    // As on a desktop without the udev rule.
    std::filesystem::permissions(device.strNode, std::filesystem::perms(0644));

    TraceRecorder trace;
    // Only the effective user changes, so the process can become root again. Until then the checks
    // are EXPECTs, because a failed ASSERT would return and leave later tests running as NOBODY.
    ASSERT_EQ(seteuid(NOBODY), 0);
    EXPECT_FALSE(m_pBus->Open(device));
    EXPECT_EQ(errno, EACCES);
    EXPECT_THAT(m_pBus->OpenHidInterfaces(HANDSET_FILTER), IsEmpty());
    ASSERT_EQ(seteuid(0), 0);
    // Exactly two lines, in the order of the attempts: the USB node, then the node of interface 3.
    // The handset's other interfaces must not be named.
    EXPECT_THAT(trace.Take(), ElementsAre(HasSubstr(device.strNode), HasSubstr("/dev/hidraw3")));
}

TEST_F(SystemUsb, LookingAgainOpensNoDevice)
{
    Plug(sim::Model::Q50s);
    const std::string strNode = Find(sim::HANDSET_VENDOR).value().strNode;
    const int nWatch = inotify_init1(IN_NONBLOCK);
    // The watch starts after the first Find, so whatever that opened does not count.
    ASSERT_GE(inotify_add_watch(nWatch, strNode.c_str(), IN_OPEN), 0);

    EXPECT_TRUE(Find(sim::HANDSET_VENDOR));
    inotify_event event{};
    // With IN_NONBLOCK, a read without a queued event returns -1 at once, which here means that
    // nobody opened the node.
    EXPECT_EQ(read(nWatch, &event, sizeof event), -1);
    close(nWatch);
}

TEST_F(SystemUsb, ScanningAndOpeningLeaveNoMemoryBehind)
{
    Plug(sim::Model::Q50s);
    const auto heapAfter = [&](int nRounds) {
        for (int i = 0; i < nRounds; ++i) {
            const auto pFreshBus = CreateSystemUsbBus();  // has to scan
            for (const UsbDeviceInfo& device : pFreshBus->FindDevices())
                pFreshBus->Open(device)->ReadProduct();
            pFreshBus->OpenHidInterfaces(HANDSET_FILTER);
        }
        return mallinfo2().uordblks;
    };
    // Five rounds let one-time allocations settle. After that, even 16 bytes lost per round would
    // add 320 over the next twenty and fail the comparison.
    const std::size_t nSettled = heapAfter(5);
    EXPECT_LE(heapAfter(20), nSettled);
}

// QEMU's own USB speaker, since dummy_hcd cannot carry an audio function.
class UsbSpeaker : public KernelFixture {
protected:
    static constexpr std::uint16_t QEMU_VENDOR = 0x46F4;
    static constexpr std::uint16_t LEFT_VOLUME = 0x0201;
    static constexpr std::uint16_t FEATURE_UNIT = 0x0200;
    static constexpr int STEP = 0x88;
    static constexpr const char* INTERFACE = "1-1:1.0";

    void SetUp() override
    {
        // The driver and its control node can appear some time after the device, for example when
        // an earlier test has just bound the driver again.
        ASSERT_TRUE(
            WaitUntil([] { return HasSoundDriver() && std::filesystem::exists("/dev/snd/controlC0"); }));
        m_Device = Find(QEMU_VENDOR).value();
        m_pHandle = m_pBus->Open(m_Device);
        ASSERT_TRUE(m_pHandle);
    }

    bool SetVolume(int nVolume, UsbVolumeRequest::Path path = UsbVolumeRequest::Path::Playback)
    {
        // Negative volumes travel as two's complement: -20 * 256 is -5120 and becomes 0xEC00.
        // VolumeInDevice reads into a signed 16-bit value to get the sign back.
        return m_pHandle->SetVolume({path, LEFT_VOLUME, FEATURE_UNIT, static_cast<std::uint16_t>(nVolume)});
    }

    // Asks the device itself, which only works without the sound driver.
    int VolumeInDevice() const
    {
        std::int16_t nVolume = 0;
        usbdevfs_ctrltransfer getCurrent = {0xA1,           0x81, LEFT_VOLUME, FEATURE_UNIT,
                                            sizeof nVolume, 1000, &nVolume};
        const int nFile = open(m_Device.strNode.c_str(), O_RDWR);
        // On success the ioctl returns the number of bytes transferred, here the two of nVolume.
        EXPECT_EQ(ioctl(nFile, USBDEVFS_CONTROL, &getCurrent), 2);
        close(nFile);
        return nVolume;
    }

    static std::filesystem::path SoundDriver() { return "/sys/bus/usb/drivers/snd-usb-audio"; }
    static bool HasSoundDriver() { return std::filesystem::exists(SoundDriver() / INTERFACE); }
    // The temporary stream is closed at the end of the statement, so the order has reached the
    // kernel before the next line runs.
    static void TellSoundDriver(const char* szOrder) { std::ofstream(SoundDriver() / szOrder) << INTERFACE; }

    UsbDeviceInfo m_Device;
    std::unique_ptr<UsbHandle> m_pHandle;
};

TEST_F(UsbSpeaker, TheVolumeGoesThroughTheSoundCardWhileTheKernelHoldsIt)
{
    // Two different values, so that the second round cannot pass on what the first one left in the
    // device.
    for (const int nVolume : {-20 * 256, 6 * 256}) {
        EXPECT_TRUE(SetVolume(nVolume));
        // Had this request reached the playback volume, the reading below would show it.
        EXPECT_FALSE(SetVolume(-60 * 256, UsbVolumeRequest::Path::Capture));  // it has no microphone
        EXPECT_TRUE(HasSoundDriver());

        TellSoundDriver("unbind");
        // The device may round to its own steps. For -5120, anything from -5256 to -4984 passes.
        EXPECT_NEAR(VolumeInDevice(), nVolume, STEP);
        TellSoundDriver("bind");
    }
}

TEST_F(UsbSpeaker, TheVolumeGoesStraightToAFreeDeviceAndLeavesItFree)
{
    TellSoundDriver("unbind");
    EXPECT_TRUE(SetVolume(-33 * 256));
    EXPECT_NEAR(VolumeInDevice(), -33 * 256, STEP);
    // If SetVolume had kept the interface claimed, the sound driver could not bind to it again.
    TellSoundDriver("bind");
    EXPECT_TRUE(HasSoundDriver());
}

}  // namespace
}  // namespace velbrin::test
