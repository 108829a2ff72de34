#include "sim/handset/simulated_usb.h"
#include "sim/virtual_clock.h"

#include <gmock/gmock.h>

namespace velbrin::sim {
namespace {

constexpr HidFilter TELEPHONY = {0x2E4A, 0xC7D3, 0x0B, 1};

class SimulatedHandset : public testing::Test {
protected:
    VirtualClock m_Clock;
    Handset m_Handset{Model::Q50H, 0x1105};
    SimulatedUsb m_Usb{m_Handset};
    std::unique_ptr<HidInterface> m_pHid = std::move(m_Usb.OpenHidInterfaces(TELEPHONY).at(0));
    Packet m_Report = Packet(8);
    const Packet m_VersionQuery = {0x87, 1, 0, 0, 0, 0, 0, 0x78};
};

TEST_F(SimulatedHandset, IgnoresWhatIsNotAGoodPacket)
{
    EXPECT_FALSE(m_pHid->Write(Packet(16)));
    EXPECT_TRUE(m_pHid->Write(Packet{0x05, 1, 0, 0, 0, 0, 0, 0x00}));   // the checksum
    EXPECT_TRUE(m_pHid->Write(Packet{0x04, 4, 21, 1, 1, 1, 1, 0xDF}));  // past the screen's end
    EXPECT_EQ(m_Handset.BadPackets(), 2);
    EXPECT_EQ(m_Handset.State(), Handset(Model::Q50H).State());
}

TEST_F(SimulatedHandset, GoesMuteAndThenAwayAtTheChosenPackets)
{
    m_Handset.GoMuteAfter(1);
    m_Handset.UnplugAfter(2);

    EXPECT_TRUE(m_pHid->Write(m_VersionQuery));
    EXPECT_EQ(m_pHid->Read(m_Report, 100), 8);
    EXPECT_EQ(m_Report, (Packet{0x87, 0x11, 0x05, 0, 0, 0, 0, 0x63}));
    EXPECT_TRUE(m_pHid->Write(m_VersionQuery));
    EXPECT_EQ(m_pHid->Read(m_Report, 100), 0);
    EXPECT_FALSE(m_pHid->Write(m_VersionQuery));
    EXPECT_THAT(m_Usb.FindDevices(), testing::IsEmpty());
}

TEST_F(SimulatedHandset, AHandleDoesNotSurviveAnUnplug)
{
    m_Handset.Unplug();
    m_Handset.Plug();
    EXPECT_FALSE(m_pHid->Write(m_VersionQuery));
    EXPECT_EQ(m_pHid->Read(m_Report, 100), -1);
    EXPECT_TRUE(m_Usb.OpenHidInterfaces(TELEPHONY).at(0)->Write(m_VersionQuery));
    EXPECT_EQ(m_Usb.OpenHandles(), 1);
}

}  // namespace
}  // namespace velbrin::sim
