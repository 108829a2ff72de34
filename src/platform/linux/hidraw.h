#pragma once

#include "platform/usb.h"

namespace velbrin {

// UsbBus::OpenHidInterfaces through the kernel's HID driver, which keeps the interface.
std::vector<std::unique_ptr<HidInterface>> OpenHidrawInterfaces(const HidFilter& filter);

}  // namespace velbrin
