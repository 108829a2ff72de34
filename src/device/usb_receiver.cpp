/*
 * Reads a handset's HID reports on a thread of its own and queues them as packets for ReadUSB.
 * StartReportThread waits until that thread has published its interface in m_hHIDDevice, which
 * from then on doubles as the sign that the handset is present. The thread clears it when its own
 * interface fails or a stop is requested. One lock, that of m_listPackets, guards both the pointer
 * and the queue.
 */
#include "device/usb_receiver.h"

#include "device/hex_text.h"
#include "device/usb_finder.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

constexpr std::uint16_t USAGE_PAGE_TELEPHONY = 0x0B;
constexpr std::uint16_t USAGE_PHONE = 1;

// Milliseconds.
constexpr double START_POLL = 10;
constexpr int READ_TIMEOUT = 20;        // how soon a request to stop is noticed
constexpr int SHARED_READ_TIMEOUT = 2;  // interfaces that take turns must not keep an answer waiting

}  // namespace

ReadResult xUSBSocket_Receiver::ReadUSB(USBTEL_COMM_T& packet)
{
    const std::scoped_lock lock(m_listPackets);
    if (!m_hHIDDevice)
        return ReadResult::Gone;
    if (m_listPackets.empty())
        return ReadResult::Nothing;
    packet = m_listPackets.take_front();
    return ReadResult::Packet;
}

bool xUSBSocket_Receiver::StartReportThread(UsbBus& bus, const std::string& strNode)
{
    // An earlier StopReportThread leaves the flag set, and a new thread would then quit before its
    // first read.
    m_bStop = false;
    // The node is copied into the thread, but the bus is only referred to and must outlive it.
    if (!m_ReportThread.Start([this, &bus, strNode] { myUSBSocketThread(bus, strNode); }))
        return false;
    // The second test ends the wait when no interface was found and the pointer stays null.
    while (!HIDDevice() && !m_ReportThread.HasEnded())
        etlSleep(START_POLL);
    return HIDDevice() != nullptr;
}

void xUSBSocket_Receiver::StopReportThread()
{
    m_bStop = true;
    m_ReportThread.Join();
}

std::shared_ptr<HidInterface> xUSBSocket_Receiver::HIDDevice() const
{
    const std::scoped_lock lock(m_listPackets);
    return m_hHIDDevice;
}

void xUSBSocket_Receiver::SetHIDDevice(std::shared_ptr<HidInterface> pInterface)
{
    const std::scoped_lock lock(m_listPackets);
    // After the swap the parameter holds the old interface. It outlives the lock, so the reference
    // is dropped with the list unlocked.
    m_hHIDDevice.swap(pInterface);
}

void xUSBSocket_Receiver::myUSBSocketThread(UsbBus& bus, const std::string& strNode)
{
    const _TraceStack trace("myUSBSocketThread()");
    Interfaces interfaces = Open(bus, strNode);
    const std::shared_ptr<HidInterface> pOwn = HIDDevice();
    if (!pOwn)
        return;

    // Every matching interface is listened to, but only the loss of our own ends the thread.
    std::erase(interfaces, pOwn);
    // While other interfaces remain, our own read waits 2 ms and theirs not at all. One that fails
    // is dropped, and once none is left the wait goes back to 20 ms.
    while (!m_bStop && ReadReport(*pOwn, interfaces.empty() ? READ_TIMEOUT : SHARED_READ_TIMEOUT))
        std::erase_if(interfaces, [this](const auto& pOther) { return !ReadReport(*pOther, 0); });

    const _TraceStack traceClose("CloseUSB");
    SetHIDDevice(nullptr);
}

xUSBSocket_Receiver::Interfaces xUSBSocket_Receiver::Open(UsbBus& bus, const std::string& strNode)
{
    Interfaces interfaces;
    for (auto& pInterface :
         bus.OpenHidInterfaces({PHONE_VENDOR_ID, PHONE_PRODUCT_ID, USAGE_PAGE_TELEPHONY, USAGE_PHONE}))
        interfaces.push_back(std::move(pInterface));
    if (interfaces.empty()) {
        etlTrace("Cann't find Device like %.4X:%.4X", PHONE_VENDOR_ID, PHONE_PRODUCT_ID);
        return interfaces;
    }

    etlTrace("Get a Device like %.4X:%.4X", PHONE_VENDOR_ID, PHONE_PRODUCT_ID);
    // Searching from the back makes the last interface at the node win. If none is at the node,
    // the last of all is used.
    const auto own = std::find_if(interfaces.rbegin(), interfaces.rend(), [&](const auto& pInterface) {
        return pInterface->DeviceNode() == strNode;
    });
    SetHIDDevice(own != interfaces.rend() ? *own : interfaces.back());
    return interfaces;
}

bool xUSBSocket_Receiver::ReadReport(HidInterface& hid, int nTimeout)
{
    const int nLength = hid.Read(m_ReportBuffer, nTimeout);
    if (nLength > 0)
        InterruptReportCallbackFunction(std::min(nLength, REPORT_BUFFER_SIZE));
    // Zero counts as success: a quiet handset must not be taken for a lost one.
    return nLength >= 0;
}

// A long report is cut, and a short one is filled up with what earlier ones left in the buffer.
void xUSBSocket_Receiver::InterruptReportCallbackFunction(int nLength)
{
    TraceBytesIn(std::span(m_ReportBuffer).first(nLength));
    const std::scoped_lock lock(m_listPackets);
    // The packet size, not the report's length, decides how much is taken, so it must not exceed
    // REPORT_BUFFER_SIZE.
    m_listPackets.push_back(USBTEL_COMM_T(std::span(m_ReportBuffer).first(m_nPacketSize)));
}

}  // namespace velbrin
