#include "tests/device/device_bench.h"

namespace velbrin::test {
namespace {

constexpr std::size_t PACKET_SIZE = 32;

// No simulated handset takes 32-byte packets. This bus makes an M57 look like one that does, and that
// answers nothing but the version query.
class ThirtyTwoByteBus : public UsbBus {
public:
    explicit ThirtyTwoByteBus(DeviceBench& bench) : m_Bench(bench) {}

    std::vector<UsbDeviceInfo> FindDevices() override { return m_Bench.usb.FindDevices(); }
    std::unique_ptr<UsbHandle> Open(const UsbDeviceInfo& device) override { return m_Bench.usb.Open(device); }

    std::vector<std::unique_ptr<HidInterface>> OpenHidInterfaces(const HidFilter&) override
    {
        std::vector<std::unique_ptr<HidInterface>> interfaces;
        interfaces.push_back(std::make_unique<Interface>(*this));
        return interfaces;
    }

    Packets TakePackets() { return std::exchange(m_Packets, {}); }

private:
    struct Interface : HidInterface {
        explicit Interface(ThirtyTwoByteBus& owner) : bus(owner) {}

        std::string DeviceNode() const override { return ""; }

        bool Write(std::span<const std::uint8_t> report) override
        {
            EXPECT_EQ(report.size(), PACKET_SIZE);
            bus.m_Packets.push_back(Describe({report.begin(), report.end()}));
            if (report[0] == 0x87)
                bus.m_Bench.handset.InjectReport({0x87, 2, 0, 0, 0x0A, 0x50});
            return true;
        }

        int Read(std::span<std::uint8_t> buffer, int nTimeoutMs) override
        {
            return bus.m_Bench.handset.Read(buffer, nTimeoutMs);
        }

        ThirtyTwoByteBus& bus;
    };

    DeviceBench& m_Bench;
    Packets m_Packets;
    Service<UsbBus> m_Service{*this};
};

TEST(M57H, TakesAHandsetThatAnswersThirtyTwoBytesAndKeepsNoVersion)
{
    DeviceBench bench(Model::M57);
    ThirtyTwoByteBus bus(bench);
    ASSERT_TRUE(bench.Open());
    EXPECT_EQ(bench.Ask(CMD_DEV_GET_VERSION), 0);
    etlSleep(5000);
    EXPECT_THAT(bus.TakePackets(), ElementsAre("87 01"));

    bench.Send(CMD_DEV_SELECT_RING, 3, 0);
    bench.Send(CMD_DEV_BACKLIGHT, 1);
    bench.Send(CMD_DEV_DRAW_SCREEN, LCD_TYPE_FORMAT, ToParam("text-right=1"));
    etlSleep(100);
    EXPECT_THAT(bus.TakePackets(),
                ElementsAre("03", "11 FF", "02 0A 00 00 FE 9B 00 05 FE 3A 00 05", "05 01", "04 18 00 00 60"));

    bench.Send(CMD_DEV_SET_VOLUME, 0x1234, PARAM_UNCHANGED);
    EXPECT_THAT(bench.handset.TakeVolumeRequests(),
                ElementsAre(UsbVolumeRequest{UsbVolumeRequest::Path::Playback, 0x0200, 0x0200, 0x1234}));

    bench.handset.InjectReport({0x81, 0x03});
    bench.handset.InjectReport({0x81, 0xFF});
    EXPECT_THAT(bench.Events(),
                ElementsAre(Event{WM_DEVICE_DIGIT_KEY, 3, 1}, Event{WM_DEVICE_DIGIT_KEY, 3, 0}));
    bench.Close();
}

}  // namespace
}  // namespace velbrin::test
