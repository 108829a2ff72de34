#pragma once

#include "foundation/service.h"
#include "sim/handset/handset.h"

namespace velbrin::sim {

// The process's USB bus for as long as it lives, with simulated handsets on it. It and its handsets must
// outlive whatever was opened through it. Every member is for any thread.
class SimulatedUsb : public UsbBus {
public:
    SimulatedUsb() = default;
    explicit SimulatedUsb(Handset& handset) { Attach(handset); }

    // Gives the handset a port; it is on the bus whenever it is plugged.
    void Attach(Handset& handset);

    // USB handles and HID interfaces that are open now.
    int OpenHandles() const { return m_nOpenHandles; }

    // How many matching interfaces each handset has. Each takes packets; a report goes to the first to read.
    void OfferHidInterfaces(int nCount) { m_nHidInterfaces = nCount; }

    // As for a user without the rights to the device's USB node, or to its HID node.
    void RefuseUsbOpens(bool bRefuse) { m_bRefuseUsb = bRefuse; }
    void RefuseHidOpens(bool bRefuse) { m_bRefuseHid = bRefuse; }

    // Puts something between the program and each HID interface. Only before the program starts.
    using Wrapper = std::function<std::unique_ptr<HidInterface>(std::unique_ptr<HidInterface>)>;
    void WrapInterfaces(Wrapper wrap) { m_Wrap = std::move(wrap); }

    std::vector<UsbDeviceInfo> FindDevices() override;
    std::unique_ptr<UsbHandle> Open(const UsbDeviceInfo& device) override;
    std::vector<std::unique_ptr<HidInterface>> OpenHidInterfaces(const HidFilter& filter) override;

private:
    struct Link;
    class Handle;
    class Interface;

    std::vector<Link> PluggedHandsets() const;

    mutable std::mutex m_Mutex;
    std::vector<Handset*> m_arrPorts;
    std::atomic<int> m_nOpenHandles = 0;
    std::atomic<int> m_nHidInterfaces = 1;
    std::atomic<bool> m_bRefuseUsb = false;
    std::atomic<bool> m_bRefuseHid = false;
    Wrapper m_Wrap = std::identity();

    Service<UsbBus> m_Service{*this};
};

}  // namespace velbrin::sim
