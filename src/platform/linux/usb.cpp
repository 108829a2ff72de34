// The machine's USB bus. The kernel's own drivers hold a handset's interfaces and keep them, since the call's
// audio needs that; so libusb only gets to find the device and read its strings, reports go through hidraw,
// and a volume usually goes through the sound card.
#include "platform/usb.h"

#include "platform/linux/hidraw.h"
#include "platform/linux/usb_mixer.h"
#include "platform/linux/usb_node.h"

#include <cerrno>
#include <climits>
#include <mutex>

#include <glob.h>
#include <sys/stat.h>
#include <usb.h>

namespace velbrin {
namespace {

constexpr int AUDIO_SET_CUR = 0x01;
constexpr int REQUEST_TIMEOUT_MS = 100;
constexpr int MAX_STRING_SIZE = 256;

// libusb has one list of devices for the whole process.
constinit std::mutex g_DeviceListMutex;

class SystemUsbHandle : public UsbHandle {
public:
    // The descriptor is copied: libusb frees its own at the first scan after an unplug.
    SystemUsbHandle(usb_dev_handle* pHandle, const usb_device_descriptor& descriptor, std::string strNode)
        : m_pHandle(pHandle, usb_close), m_Descriptor(descriptor), m_strNode(std::move(strNode))
    {
    }

    std::optional<std::string> ReadManufacturer() override { return ReadString(m_Descriptor.iManufacturer); }
    std::optional<std::string> ReadProduct() override { return ReadString(m_Descriptor.iProduct); }

    bool SetVolume(const UsbVolumeRequest& request) override
    {
        char data[] = {static_cast<char>(request.wVolume), static_cast<char>(request.wVolume >> 8)};
        const int nResult =
            usb_control_msg(m_pHandle.get(), USB_TYPE_CLASS | USB_RECIP_INTERFACE, AUDIO_SET_CUR,
                            request.wValue, request.wIndex, data, sizeof data, REQUEST_TIMEOUT_MS);
        if (nResult == -EBUSY)
            return SetCardVolume(m_strNode, request);

        // The request has claimed the interface, which would lock out a sound driver that is still loading.
        usb_release_interface(m_pHandle.get(), request.wIndex & 0xFF);
        return nResult >= 0;
    }

private:
    std::optional<std::string> ReadString(int nIndex)
    {
        char szText[MAX_STRING_SIZE] = {};
        if (nIndex == 0 || usb_get_string_simple(m_pHandle.get(), nIndex, szText, sizeof szText) < 0)
            return {};
        return szText;
    }

    const std::unique_ptr<usb_dev_handle, decltype(&usb_close)> m_pHandle;
    const usb_device_descriptor m_Descriptor;
    const std::string m_strNode;
};

// Differs after every plugging-in, whether or not the node's name is used again.
struct NodeStamp {
    ino_t nInode;
    std::time_t nChanged;

    bool operator==(const NodeStamp&) const = default;
};

std::vector<NodeStamp> StampNodes()
{
    std::vector<NodeStamp> stamps;
    glob_t nodes{};
    glob((std::string(USB_NODE_FOLDER) + "/*/*").c_str(), 0, nullptr, &nodes);
    for (const char* szNode : std::span(nodes.gl_pathv, nodes.gl_pathc)) {
        if (struct stat status{}; stat(szNode, &status) == 0)
            stamps.push_back({status.st_ino, status.st_ctime});
    }
    globfree(&nodes);
    return stamps;
}

// As of the last scan.
std::vector<struct usb_device*> ListedDevices()
{
    std::vector<struct usb_device*> devices;
    for (const usb_bus* pBus = usb_get_busses(); pBus; pBus = pBus->next) {
        for (struct usb_device* pDevice = pBus->devices; pDevice; pDevice = pDevice->next)
            devices.push_back(pDevice);
    }
    return devices;
}

std::string NodeOf(const struct usb_device& device)
{
    return std::string(USB_NODE_FOLDER) + "/" + device.bus->dirname + "/" + device.filename;
}

class SystemUsbBus : public UsbBus {
public:
    std::vector<UsbDeviceInfo> FindDevices() override
    {
        const std::scoped_lock lock(g_DeviceListMutex);
        ScanIfChanged();
        std::vector<UsbDeviceInfo> devices;
        for (const struct usb_device* pDevice : ListedDevices())
            devices.push_back(
                {pDevice->descriptor.idVendor, pDevice->descriptor.idProduct, NodeOf(*pDevice)});
        return devices;
    }

    std::unique_ptr<UsbHandle> Open(const UsbDeviceInfo& device) override
    {
        // Without the right to write, usb_open would settle for a handle on which every request fails.
        if (!MayOpenNode(device.strNode))
            return nullptr;

        const std::scoped_lock lock(g_DeviceListMutex);
        for (struct usb_device* pDevice : ListedDevices()) {
            if (NodeOf(*pDevice) != device.strNode)
                continue;
            usb_dev_handle* pHandle = usb_open(pDevice);
            return pHandle ? std::make_unique<SystemUsbHandle>(pHandle, pDevice->descriptor, device.strNode)
                           : nullptr;
        }
        errno = ENODEV;
        return nullptr;
    }

    std::vector<std::unique_ptr<HidInterface>> OpenHidInterfaces(const HidFilter& filter) override
    {
        return OpenHidrawInterfaces(filter);
    }

private:
    // A scan opens every device of the machine and so wakes those that sleep: too much for a question that
    // is asked every few seconds. One that missed a device is tried again.
    void ScanIfChanged()
    {
        std::vector<NodeStamp> stamps = StampNodes();
        if (stamps == m_arrScannedNodes && stamps.size() == ListedDevices().size())
            return;
        m_arrScannedNodes = std::move(stamps);
        usb_init();
        usb_find_busses();
        usb_find_devices();
    }

    std::vector<NodeStamp> m_arrScannedNodes;
};

}  // namespace

std::unique_ptr<UsbBus> CreateSystemUsbBus()
{
    return std::make_unique<SystemUsbBus>();
}

}  // namespace velbrin
