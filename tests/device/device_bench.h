#pragma once

#include "device/device_control.h"
#include "sim/handset/simulated_usb.h"
#include "sim/virtual_clock.h"
#include "tests/support/device_owner.h"

#include <gmock/gmock.h>

namespace velbrin::test {

using sim::Model;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

inline constexpr Model ALL_MODELS[] = {Model::Q50s, Model::Q50H, Model::K19,
                                       Model::L93,  Model::M57,  Model::V72};

// Packets in hexadecimal, each without its checksum and the zeros before that: "05 01 00 00 01".
using Packets = std::vector<std::string>;
std::string Describe(sim::Packet packet);

// The running device layer with one handset on its bus, in virtual time. At its end it checks that every
// packet was sound, and that no thread and no handle is left.
class DeviceBench {
public:
    explicit DeviceBench(Model model, std::optional<std::uint16_t> wFirmware = {});
    ~DeviceBench();

    bool Open() { return Open(FamilyOf(handset.GetModel())); }
    bool Open(unsigned nFamilies);

    // These return what the handset got meanwhile, without the polls.
    Packets Send(unsigned nCommand, WPARAM p1 = 0, LPARAM p2 = 0);
    Packets Wait(double dTime);
    Packets Close() { return Send(CMD_DEV_CLOSE_DEVICE); }
    Packets TakePackets(bool bWithPolls = false);

    LRESULT Ask(unsigned nCommand, WPARAM p1 = 0, LPARAM p2 = 0) const;

    // Leaves time for a few polls first.
    std::vector<Event> Events();

    void ExpectNothingOpen() const;

    sim::VirtualClock clock;
    sim::Handset handset;
    sim::SimulatedUsb usb{handset};
    EventLog owner;
    DeviceHandle hDevice = 0;

private:
    const testing::ScopedTrace m_Trace;
    int m_nIdleThreads = 0;
};

// A bench whose handset is open, with the packets and events of the open taken away.
struct OpenBench : DeviceBench {
    explicit OpenBench(Model model, std::optional<std::uint16_t> wFirmware = {});
};

}  // namespace velbrin::test
