/*
 * Presents the attached handsets as devices on a USB bus. Each search or opening takes a fresh
 * list of Links from PluggedHandsets, and an opened Handle or Interface keeps a copy of its Link.
 * The Link holds the number of one connection, which goes along with each transfer to the handset,
 * so an object opened before a replug doesn't pass for one opened after it. Both kinds of object
 * add to the same count of open handles.
 */
#include "sim/handset/simulated_usb.h"

#include "sim/handset/hardware.h"

#include <cerrno>

namespace velbrin::sim {
namespace {

// Counts itself for as long as it lives.
class Counted {
public:
    explicit Counted(std::atomic<int>& nCount) : m_nCount(nCount) { ++m_nCount; }
    // A copy would not add to the count but would still take one off at its end.
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { --m_nCount; }

private:
    std::atomic<int>& m_nCount;
};

}  // namespace

// A handset from one plugging-in to the next. As on a real bus, it has a new node each time.
struct SimulatedUsb::Link {
    // Not owned: the handset has to outlive every Link to it.
    Handset* pHandset;
    int nConnection;
    std::string strNode;

    // An unplugged handset has no current connection, which equals no number, and a replugged one
    // has another, so both make the link dead.
    bool IsLive() const { return pHandset->CurrentConnection() == nConnection; }

    bool WithErrno(bool bSuccess) const
    {
        // The cause is looked up only after a failure: EPIPE when the device is still there,
        // ENODEV when it has gone. Success leaves errno alone.
        if (!bSuccess)
            errno = IsLive() ? EPIPE : ENODEV;
        return bSuccess;
    }
};

class SimulatedUsb::Handle : public UsbHandle {
public:
    Handle(Link link, std::atomic<int>& nOpen) : m_Link(std::move(link)), m_Counted(nOpen) {}

    std::optional<std::string> ReadManufacturer() override { return WhileLive(HANDSET_MANUFACTURER); }

    std::optional<std::string> ReadProduct() override
    {
        // The product name follows the model and firmware that the handset has at the time of the
        // call, not those at the opening.
        return WhileLive(HardwareOf(m_Link.pHandset->GetModel(), m_Link.pHandset->GetFirmware()).product);
    }

    bool SetVolume(const UsbVolumeRequest& request) override
    {
        return m_Link.WithErrno(m_Link.pHandset->SetVolume(request, m_Link.nConnection));
    }

private:
    std::optional<std::string> WhileLive(std::string_view text) const
    {
        return m_Link.IsLive() ? std::optional<std::string>(text) : std::nullopt;
    }

    const Link m_Link;
    const Counted m_Counted;
};

class SimulatedUsb::Interface : public HidInterface {
public:
    Interface(Link link, std::atomic<int>& nOpen) : m_Link(std::move(link)), m_Counted(nOpen) {}

    std::string DeviceNode() const override { return m_Link.strNode; }

    bool Write(std::span<const std::uint8_t> report) override
    {
        return m_Link.WithErrno(m_Link.pHandset->Write(report, m_Link.nConnection));
    }

    int Read(std::span<std::uint8_t> buffer, int nTimeoutMs) override
    {
        return m_Link.pHandset->Read(buffer, nTimeoutMs, m_Link.nConnection);
    }

private:
    const Link m_Link;
    const Counted m_Counted;
};

void SimulatedUsb::Attach(Handset& handset)
{
    const std::scoped_lock lock(m_Mutex);
    m_arrPorts.push_back(&handset);
}

std::vector<UsbDeviceInfo> SimulatedUsb::FindDevices()
{
    std::vector<UsbDeviceInfo> devices;
    for (const Link& link : PluggedHandsets())
        devices.push_back({HANDSET_VENDOR, HANDSET_PRODUCT, link.strNode});
    return devices;
}

std::unique_ptr<UsbHandle> SimulatedUsb::Open(const UsbDeviceInfo& device)
{
    for (const Link& link : PluggedHandsets()) {
        // The match is by node, which changes with each connection. A device found as
        // "simulated/0/1" can't be opened once its handset is back as "simulated/0/2".
        if (link.strNode == device.strNode && !m_bRefuseUsb)
            return std::make_unique<Handle>(link, m_nOpenHandles);
    }
    // A refusal takes precedence: it gives EACCES even for a node that no longer exists.
    errno = m_bRefuseUsb ? EACCES : ENODEV;
    return nullptr;
}

std::vector<std::unique_ptr<HidInterface>> SimulatedUsb::OpenHidInterfaces(const HidFilter& filter)
{
    std::vector<std::unique_ptr<HidInterface>> interfaces;
    // A refused opening looks the same to the caller as a filter that matches nothing: an empty
    // list, with no errno set.
    if (m_bRefuseHid || filter.wVendor != HANDSET_VENDOR || filter.wProduct != HANDSET_PRODUCT ||
        filter.wUsagePage != HANDSET_USAGE_PAGE || filter.wUsage != HANDSET_USAGE)
        return interfaces;

    for (const Link& link : PluggedHandsets()) {
        // Done once for each handset, before any of its interfaces exists, so that the first read
        // doesn't return reports from before the opening.
        link.pHandset->DropUnreadReports();  // nobody was listening
        for (int i = 0; i < m_nHidInterfaces; ++i)
            interfaces.push_back(m_Wrap(std::make_unique<Interface>(link, m_nOpenHandles)));
    }
    return interfaces;
}

std::vector<SimulatedUsb::Link> SimulatedUsb::PluggedHandsets() const
{
    // The lock covers the list of ports only. A handset may be unplugged as soon as this returns,
    // which is why the opened objects check their Link again.
    const std::scoped_lock lock(m_Mutex);
    std::vector<Link> links;
    for (std::size_t nPort = 0; nPort < m_arrPorts.size(); ++nPort) {
        // The connection is read once, so the number in the Link and the one in its node agree
        // even if the handset is replugged meanwhile.
        if (const Handset::Connection connection = m_arrPorts[nPort]->CurrentConnection()) {
            links.push_back({m_arrPorts[nPort], *connection,
                             "simulated/" + std::to_string(nPort) + "/" + std::to_string(*connection)});
        }
    }
    return links;
}

}  // namespace velbrin::sim
