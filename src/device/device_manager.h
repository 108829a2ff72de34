#pragma once

#include "device/base_phone.h"
#include "device/device_control.h"
#include "device/usb_finder.h"
#include "foundation/message_thread.h"

namespace velbrin {

// The device thread's permanent window. It owns every device; a handle is a device's address, and is valid
// for as long as that device is listed as open.
class DeviceManger : public uCWindow, public xUSBPhoneFinder {
public:
    DeviceManger() { m_Mutex.CreateMutex("_DeviceManger_Mutex"); }

    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

    // For any thread. 0 for a handle that is not valid.
    LRESULT SendToDevice(DeviceHandle hDevice, unsigned nCommand, WPARAM p1, LPARAM p2);

    // For a device that finds its handset gone: its handle ends now, and the object is deleted once the
    // current handler has returned. False when it is not listed as open.
    bool RetireLostDevice(_BasePhone& device);

private:
    using DeviceList = chObjList<std::unique_ptr<_BasePhone>, 16>;

    DeviceHandle OnOpenDevice(uCWindow* pOwner, unsigned nFamilies);
    void OnCloseDevice(DeviceHandle hDevice);
    void OnDeviceLose(DeviceHandle hDevice);
    void OnClose();

    // Null when the device is not in the list.
    std::unique_ptr<_BasePhone> TakeFrom(DeviceList& list, DeviceHandle hDevice);

    xMutex m_Mutex;            // only the device thread changes the lists, and does so under this lock
    DeviceList m_listDevices;  // open, oldest first
    DeviceList m_listLost;     // waiting for their WM_DEVICE_LOSE
};

class USBDeviceThread : public uCThread {
    bool _AtThreadBegin() override;
    void _AtThreadEnd() override;
};

extern DeviceManger _DeviceManager;
extern USBDeviceThread _USBDeviceThread;

}  // namespace velbrin
