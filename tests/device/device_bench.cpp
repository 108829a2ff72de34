#include "tests/device/device_bench.h"

#include "foundation/tstring.h"

namespace velbrin::test {
namespace {

bool IsPoll(const sim::Packet& packet)
{
    return packet[0] == 0x80 || packet[0] == 0x81 || packet[0] == 0x87 || packet[0] == 0x8B ||
           packet[0] == 0x8D;
}

}  // namespace

std::string Describe(sim::Packet packet)
{
    do
        packet.pop_back();
    while (packet.back() == 0);

    std::string text;
    for (const std::uint8_t nByte : packet)
        text += _chTempString<char>(" %02X", nByte);
    return text.substr(1);
}

DeviceBench::DeviceBench(Model model, std::optional<std::uint16_t> wFirmware)
    : handset(model, wFirmware),
      m_Trace(__FILE__, __LINE__,
              testing::Message() << sim::NameOf(model) << " 0x" << std::hex << handset.GetFirmware())
{
    handset.Record(true);
    EXPECT_TRUE(InstallDeviceDriver());
    m_nIdleThreads = clock.ThreadCount();
}

DeviceBench::~DeviceBench()
{
    UninstallDeviceDriver();
    EXPECT_EQ(clock.ThreadCount(), m_nIdleThreads - 1);
    EXPECT_EQ(usb.OpenHandles(), 0);
    EXPECT_EQ(handset.BadPackets(), 0);
}

bool DeviceBench::Open(unsigned nFamilies)
{
    hDevice = DeviceControl(0, CMD_DEV_OPEN_DEVICE, ToParam<uCWindow>(&owner), nFamilies);
    return hDevice != 0;
}

Packets DeviceBench::Send(unsigned nCommand, WPARAM p1, LPARAM p2)
{
    EXPECT_EQ(Ask(nCommand, p1, p2), nCommand == CMD_DEV_CLOSE_DEVICE ? 1 : 0);
    return TakePackets();
}

Packets DeviceBench::Wait(double dTime)
{
    etlSleep(dTime);
    return TakePackets();
}

Packets DeviceBench::TakePackets(bool bWithPolls)
{
    Packets packets;
    for (const sim::Packet& packet : handset.TakePackets()) {
        if (bWithPolls || !IsPoll(packet))
            packets.push_back(Describe(packet));
    }
    return packets;
}

LRESULT DeviceBench::Ask(unsigned nCommand, WPARAM p1, LPARAM p2) const
{
    return DeviceControl(hDevice, nCommand, p1, p2);
}

std::vector<Event> DeviceBench::Events()
{
    etlSleep(300);
    return owner.Take();
}

void DeviceBench::ExpectNothingOpen() const
{
    EXPECT_EQ(clock.ThreadCount(), m_nIdleThreads);
    EXPECT_EQ(usb.OpenHandles(), 0);
}

OpenBench::OpenBench(Model model, std::optional<std::uint16_t> wFirmware) : DeviceBench(model, wFirmware)
{
    EXPECT_TRUE(Open());
    Events();
    TakePackets();
}

}  // namespace velbrin::test
