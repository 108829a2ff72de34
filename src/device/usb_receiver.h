#pragma once

#include "device/packet.h"
#include "foundation/locks.h"
#include "foundation/thread.h"
#include "platform/usb.h"

namespace velbrin {

enum class ReadResult { Gone = -1, Nothing, Packet };

// A handset's HID side: the report thread, and the queue in which its packets wait for the device thread.
class xUSBSocket_Receiver {
public:
    explicit xUSBSocket_Receiver(int nPacketSize) : m_nPacketSize(nPacketSize) {}
    ~xUSBSocket_Receiver() { StopReportThread(); }

    // Takes the oldest packet. Once the handset is gone, what is still queued is not handed out.
    ReadResult ReadUSB(USBTEL_COMM_T& packet);

protected:
    // Returns once the thread has opened the HID side of the device at that node, or has failed to.
    bool StartReportThread(UsbBus& bus, const std::string& strNode);
    void StopReportThread();

    // The interface to write to; null once the report thread has ended. That may happen at any moment, so
    // the result keeps the interface open for as long as it is held.
    std::shared_ptr<HidInterface> HIDDevice() const;

private:
    using Interfaces = std::vector<std::shared_ptr<HidInterface>>;
    static constexpr int REPORT_BUFFER_SIZE = 1024;

    // These run on the report thread.
    void myUSBSocketThread(UsbBus& bus, const std::string& strNode);
    Interfaces Open(UsbBus& bus, const std::string& strNode);
    bool ReadReport(HidInterface& hid, int nTimeout);
    void InterruptReportCallbackFunction(int nLength);
    void SetHIDDevice(std::shared_ptr<HidInterface> pInterface);

    const int m_nPacketSize;
    uCCritSecList<USBTEL_COMM_T> m_listPackets;
    std::shared_ptr<HidInterface> m_hHIDDevice;  // under the lock of the list
    std::array<std::uint8_t, REPORT_BUFFER_SIZE> m_ReportBuffer{};
    std::atomic<bool> m_bStop = false;
    xThread m_ReportThread;
};

}  // namespace velbrin
