/*
 * Opens and closes a handset's two sides together: the device handle, which carries volume
 * requests, and the HID side run by the report thread. The handle alone decides IsOpen. If the
 * report thread has ended, the connection still counts as open until the next write finds no
 * interface and closes it.
 */
#include "device/usb_socket.h"

#include "device/hex_text.h"
#include "foundation/service.h"
#include "foundation/trace.h"

#include <cerrno>

namespace velbrin {
namespace {

// The request as it goes over the bus: the eight setup bytes, then the volume.
void TraceVolumeRequest(const UsbVolumeRequest& request)
{
    constexpr std::uint8_t CLASS_REQUEST_TO_INTERFACE = 0x21;
    constexpr std::uint8_t SET_CUR = 0x01;
    // Words go low byte first: a volume of 0x0180 ends the trace as 80 01.
    TraceBytesOut(std::array<std::uint8_t, 10>{CLASS_REQUEST_TO_INTERFACE, SET_CUR, LowByte(request.wValue),
                                               HighByte(request.wValue), LowByte(request.wIndex),
                                               HighByte(request.wIndex), sizeof request.wVolume, 0,
                                               LowByte(request.wVolume), HighByte(request.wVolume)});
}

}  // namespace

bool xUSBSocket::OpenUSB(const UsbDeviceInfo& device)
{
    const _TraceStack trace("xUSBSocket::Open");
    UsbBus& bus = *Service<UsbBus>::Provider();
    m_hUSBDevice = bus.Open(device);
    if (!m_hUSBDevice)
        etlTrace("Open HID Error : %x", errno);
    else if (!StartReportThread(bus, device.strNode))
        CloseUSB();
    return IsOpen();
}

void xUSBSocket::CloseUSB()
{
    m_hUSBDevice.reset();
    StopReportThread();
}

bool xUSBSocket::WriteUSB(USBTEL_COMM_T packet)
{
    if (!IsOpen())
        return false;
    // The packet is a copy, so the caller's own stays without the checksum.
    packet.VerifyChecksum(true);
    // Stamped before the outcome is known, so a failed write counts too.
    m_dLastWriteTime = etlNow();

    const std::shared_ptr<HidInterface> pInterface = HIDDevice();
    const bool bWritten = pInterface && pInterface->Write(packet.Bytes());
    // Saved at once, since the tracing and closing below may change errno.
    const int nError = pInterface ? errno : ENODEV;
    TraceBytesOut(packet.Bytes());
    if (!bWritten) {
        CloseUSB();
        etlTrace("WriteUSB Error %x", nError);
    }
    return bWritten;
}

void xUSBSocket::WriteVolume(const UsbVolumeRequest& request)
{
    if (!IsOpen())
        return;
    TraceVolumeRequest(request);
    m_hUSBDevice->SetVolume(request);
}

}  // namespace velbrin
