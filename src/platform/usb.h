// What the program needs of the USB stack. A Service<UsbBus> provides it: the machine's own, or a
// simulated one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velbrin {

struct UsbDeviceInfo {
    std::uint16_t wVendor = 0;
    std::uint16_t wProduct = 0;
    std::string strNode;  // where it is on the bus, such as "/dev/bus/usb/001/004"
};

// The USB Audio class request SET_CUR (request type 0x21, request 0x01) for a volume control.
struct UsbVolumeRequest {
    enum class Path { Playback, Capture };

    Path path = Path::Playback;
    std::uint16_t wValue = 0;   // control selector << 8 | channel
    std::uint16_t wIndex = 0;   // feature unit << 8 | interface
    std::uint16_t wVolume = 0;  // signed, in 1/256 dB; sent low byte first

    bool operator==(const UsbVolumeRequest&) const = default;
};

// An open device; destroying it closes the device.
class UsbHandle {
public:
    virtual ~UsbHandle() = default;

    // Nothing when the string cannot be read.
    virtual std::optional<std::string> ReadManufacturer() = 0;
    virtual std::optional<std::string> ReadProduct() = 0;

    virtual bool SetVolume(const UsbVolumeRequest& request) = 0;
};

// An open HID interface; destroying it closes the interface. One thread may read while another writes.
class HidInterface {
public:
    virtual ~HidInterface() = default;

    // The strNode of the USB device that it belongs to.
    virtual std::string DeviceNode() const = 0;

    // Sends one output report with report id 0. On failure errno says why.
    virtual bool Write(std::span<const std::uint8_t> report) = 0;

    // Waits for one input report and returns its length: 0 when none came in time, -1 when the device is
    // gone. The rest of the buffer is left as it was.
    virtual int Read(std::span<std::uint8_t> buffer, int nTimeoutMs) = 0;
};

struct HidFilter {
    std::uint16_t wVendor = 0;
    std::uint16_t wProduct = 0;
    std::uint16_t wUsagePage = 0;
    std::uint16_t wUsage = 0;
};

class UsbBus {
public:
    virtual ~UsbBus() = default;

    // Every device that is plugged in now, in the order of the buses.
    virtual std::vector<UsbDeviceInfo> FindDevices() = 0;

    // Null on failure, and errno says why.
    virtual std::unique_ptr<UsbHandle> Open(const UsbDeviceInfo& device) = 0;

    // Opens every interface that matches, leaving out those that refuse.
    virtual std::vector<std::unique_ptr<HidInterface>> OpenHidInterfaces(const HidFilter& filter) = 0;
};

std::unique_ptr<UsbBus> CreateSystemUsbBus();

}  // namespace velbrin
