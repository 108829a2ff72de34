// The only way into the device layer.
#pragma once

#include "device/codes.h"

namespace velbrin {

// Valid from CMD_DEV_OPEN_DEVICE until the device is closed or lost; 0 is none.
using DeviceHandle = std::uintptr_t;

// Starts the USB device thread; false when it cannot be created.
bool InstallDeviceDriver();

// Closes every open device and ends the thread. Only after InstallDeviceDriver succeeded.
void UninstallDeviceDriver();

// For any thread: has the device thread carry out a command of codes.h, and waits for its result.
// 0 for a handle that is not valid, SEND_FAILED when the device is lost at that very moment.
LRESULT DeviceControl(DeviceHandle hDevice, unsigned nCommand, WPARAM p1 = 0, LPARAM p2 = 0);

}  // namespace velbrin
