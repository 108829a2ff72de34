// USB devices by their nodes, such as "/dev/bus/usb/001/004".
#pragma once

#include <filesystem>
#include <string>

namespace velbrin {

inline constexpr const char* USB_NODE_FOLDER = "/dev/bus/usb";

// The node of the USB device that an entry of /sys/class belongs to; empty when it belongs to none.
std::string UsbNodeOf(const std::filesystem::path& classEntry);

// Whether the user may read and write the node. If not, errno says why, and a lack of rights is traced.
bool MayOpenNode(const std::string& strNode);

}  // namespace velbrin
