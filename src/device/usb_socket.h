#pragma once

#include "device/usb_receiver.h"

namespace velbrin {

// The connection to one handset. For the device thread only.
class xUSBSocket : public xUSBSocket_Receiver {
public:
    using xUSBSocket_Receiver::xUSBSocket_Receiver;

    // A failure leaves nothing open.
    bool OpenUSB(const UsbDeviceInfo& device);
    void CloseUSB();
    bool IsOpen() const { return m_hUSBDevice != nullptr; }

    // Adds the checksum and sends. A failure closes the connection, so ReadUSB says Gone from then on.
    bool WriteUSB(USBTEL_COMM_T packet);
    double LastWriteTime() const { return m_dLastWriteTime; }

    // Does nothing while closed. A handset that refuses the request is none the worse for it.
    void WriteVolume(const UsbVolumeRequest& request);

private:
    double m_dLastWriteTime = 0;
    std::unique_ptr<UsbHandle> m_hUSBDevice;
};

}  // namespace velbrin
