#include "platform/linux/usb_node.h"

#include "foundation/trace.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace velbrin {

std::string UsbNodeOf(const std::filesystem::path& classEntry)
{
    std::error_code error;
    for (auto folder = std::filesystem::canonical(classEntry, error); folder.has_relative_path();
         folder = folder.parent_path()) {
        int nBus = 0;
        int nDevice = 0;
        if (std::ifstream(folder / "busnum") >> nBus && std::ifstream(folder / "devnum") >> nDevice) {
            char szNode[64];
            std::snprintf(szNode, sizeof szNode, "%s/%03d/%03d", USB_NODE_FOLDER, nBus, nDevice);
            return szNode;
        }
    }
    return {};
}

bool MayOpenNode(const std::string& strNode)
{
    if (faccessat(AT_FDCWD, strNode.c_str(), R_OK | W_OK, AT_EACCESS) == 0)
        return true;
    const int nError = errno;
    if (nError == EACCES || nError == EPERM)
        etlTrace("No permission to open %s; is the udev rule installed?", strNode.c_str());
    errno = nError;
    return false;
}

}  // namespace velbrin
