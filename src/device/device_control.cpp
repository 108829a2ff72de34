#include "device/device_control.h"

#include "device/device_manager.h"
#include "foundation/trace.h"

namespace velbrin {

bool InstallDeviceDriver()
{
    return _USBDeviceThread.Start();
}

void UninstallDeviceDriver()
{
    _USBDeviceThread.Stop(_DeviceManager);
}

LRESULT DeviceControl(DeviceHandle hDevice, unsigned nCommand, WPARAM p1, LPARAM p2)
{
    if (nCommand == CMD_DEV_OPEN_DEVICE) {
        const _TraceStack trace("DeviceControl::CMD_DEV_OPEN_DEVICE");
        const LRESULT lResult = _DeviceManager.SendMessage(CMD_DEV_OPEN_DEVICE, p1, p2);
        return lResult == SEND_FAILED ? 0 : lResult;  // without the device thread there is no handle
    }
    if (nCommand == CMD_DEV_CLOSE_DEVICE) {
        const _TraceStack trace("DeviceControl::CMD_DEV_CLOSE_DEVICE");
        _DeviceManager.SendMessage(CMD_DEV_CLOSE_DEVICE, hDevice);
        return 1;
    }
    return _DeviceManager.SendToDevice(hDevice, nCommand, p1, p2);
}

}  // namespace velbrin
