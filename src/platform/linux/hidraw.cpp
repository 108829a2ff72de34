#include "platform/linux/hidraw.h"

#include "platform/linux/usb_node.h"

#include <cerrno>
#include <mutex>
#include <set>

#include <hidapi.h>

namespace velbrin {
namespace {

using DevicePointer = std::unique_ptr<hid_device, decltype(&hid_close)>;

constexpr std::uint8_t REPORT_ID = 0;

// hidapi keeps the text of its last error without a lock: one for the process, and one for each open device.
// Hence this lock, and a device of its own for the reading and for the writing thread; they would free the
// same text when both fail at an unplug.
constinit std::mutex g_HidapiMutex;

class HidrawInterface : public HidInterface {
public:
    HidrawInterface(DevicePointer pReader, DevicePointer pWriter, std::string strUsbNode)
        : m_pReader(std::move(pReader)), m_pWriter(std::move(pWriter)), m_strUsbNode(std::move(strUsbNode))
    {
    }

    std::string DeviceNode() const override { return m_strUsbNode; }

    bool Write(std::span<const std::uint8_t> report) override
    {
        m_arrOutput.assign(1, REPORT_ID);
        m_arrOutput.insert(m_arrOutput.end(), report.begin(), report.end());
        return hid_write(m_pWriter.get(), m_arrOutput.data(), m_arrOutput.size()) >= 0;
    }

    int Read(std::span<std::uint8_t> buffer, int nTimeoutMs) override
    {
        errno = 0;
        const int nLength = hid_read_timeout(m_pReader.get(), buffer.data(), buffer.size(), nTimeoutMs);
        return nLength < 0 && errno == EINTR ? 0 : nLength;
    }

private:
    const DevicePointer m_pReader;
    const DevicePointer m_pWriter;
    const std::string m_strUsbNode;
    std::vector<std::uint8_t> m_arrOutput;
};

// hidapi lists a node once for each of its top-level collections.
std::set<std::string> MatchingNodes(const HidFilter& filter)
{
    std::set<std::string> nodes;
    hid_device_info* pFirst = hid_enumerate(filter.wVendor, filter.wProduct);
    for (const hid_device_info* pInfo = pFirst; pInfo; pInfo = pInfo->next) {
        if (pInfo->path && pInfo->usage_page == filter.wUsagePage && pInfo->usage == filter.wUsage)
            nodes.insert(pInfo->path);
    }
    hid_free_enumeration(pFirst);
    return nodes;
}

std::unique_ptr<HidInterface> OpenNode(const std::string& strNode)
{
    if (!MayOpenNode(strNode))
        return nullptr;
    DevicePointer pReader(hid_open_path(strNode.c_str()), hid_close);
    DevicePointer pWriter(hid_open_path(strNode.c_str()), hid_close);
    if (!pReader || !pWriter)
        return nullptr;
    const auto classEntry = "/sys/class/hidraw" / std::filesystem::path(strNode).filename();
    return std::make_unique<HidrawInterface>(std::move(pReader), std::move(pWriter), UsbNodeOf(classEntry));
}

}  // namespace

std::vector<std::unique_ptr<HidInterface>> OpenHidrawInterfaces(const HidFilter& filter)
{
    const std::scoped_lock lock(g_HidapiMutex);
    std::vector<std::unique_ptr<HidInterface>> interfaces;
    for (const std::string& strNode : MatchingNodes(filter)) {
        if (auto pInterface = OpenNode(strNode))
            interfaces.push_back(std::move(pInterface));
    }
    return interfaces;
}

}  // namespace velbrin
