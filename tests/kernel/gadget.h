#pragma once

#include "foundation/thread.h"
#include "sim/handset/handset.h"

namespace velbrin::test {

// A simulated handset as a real USB device: the kernel's gadget side plays it, and dummy_hcd plugs it into
// the same kernel's host side for as long as this lives. Its packets are on interface 3, behind three HID
// interfaces of another usage. Unlike the hardware it cannot stall a packet of the wrong size; it ignores it.
class Gadget {
public:
    explicit Gadget(sim::Handset& handset);
    ~Gadget();

private:
    void CarryPackets();
    void CarryReports();

    sim::Handset& m_Handset;
    int m_nFile = -1;
    std::atomic<bool> m_bStop = false;
    xThread m_PacketThread;
    xThread m_ReportThread;
};

}  // namespace velbrin::test
