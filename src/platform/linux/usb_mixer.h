#pragma once

#include "platform/usb.h"

namespace velbrin {

// Carries out a volume request through the sound card that the kernel has made of the USB device, on all
// channels and to the nearest step. False when there is no such card, or it has no such control.
bool SetCardVolume(const std::string& strUsbNode, const UsbVolumeRequest& request);

}  // namespace velbrin
