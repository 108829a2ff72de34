#include "device/device_manager.h"

#include "device/drivers/drivers.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

struct Driver {
    unsigned nFamily;
    std::unique_ptr<_BasePhone> (*Create)();
};

// In the order in which they are tried.
constexpr Driver DRIVERS[] = {
    {FAMILY_Q50, CreateDevice_Q50s},  //
    {FAMILY_DOT, CreateDevice_M57H},  //
    {FAMILY_Q50, CreateDevice_Q50H},  //
    {FAMILY_L93, CreateDevice_L93},   //
    {FAMILY_K19, CreateDevice_K19s},  //
    {FAMILY_DOT, CreateDevice_G38},
};

bool IsWanted(unsigned nFamily, unsigned nFamilies)
{
    return nFamily == FAMILY_Q50 ? nFamilies == FAMILY_Q50 : (nFamilies & nFamily) != 0;
}

template <class List>
auto FindDevice(List& list, DeviceHandle hDevice)
{
    return std::find_if(list.begin(), list.end(),
                        [=](const auto& pDevice) { return ToParam(pDevice.get()) == hDevice; });
}

}  // namespace

bool DeviceManger::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    switch (uMsg) {
    case CMD_DEV_OPEN_DEVICE:
        lResult = static_cast<LRESULT>(OnOpenDevice(PointerIn<uCWindow>(wParam), NumberIn(lParam)));
        return true;
    case CMD_DEV_CLOSE_DEVICE:
        OnCloseDevice(wParam);
        lResult = 1;
        return true;
    case WM_DEVICE_LOSE:
        OnDeviceLose(wParam);
        lResult = 0;
        return true;
    case WM_CLOSE:
        OnClose();
        lResult = -1;
        return true;
    default: return false;
    }
}

LRESULT DeviceManger::SendToDevice(DeviceHandle hDevice, unsigned nCommand, WPARAM p1, LPARAM p2)
{
    std::unique_lock lock(m_Mutex);
    const auto device = FindDevice(m_listDevices, hDevice);
    if (device == m_listDevices.end())
        return 0;
    uCWindow* pWindow = device->get();
    uCThread* pThread = pWindow->GetThread();
    lock.unlock();

    // The device may be deleted from here on: the thread takes the window only as an address.
    return pThread->SendToWindow(pWindow, nCommand, p1, p2);
}

bool DeviceManger::RetireLostDevice(_BasePhone& device)
{
    std::unique_ptr<_BasePhone> pDevice = TakeFrom(m_listDevices, ToParam(&device));
    if (!pDevice)
        return false;
    PostMessage(WM_DEVICE_LOSE, ToParam(&device));
    const std::scoped_lock lock(m_Mutex);
    m_listLost.push_back(std::move(pDevice));
    return true;
}

std::unique_ptr<_BasePhone> DeviceManger::TakeFrom(DeviceList& list, DeviceHandle hDevice)
{
    const std::scoped_lock lock(m_Mutex);
    const auto device = FindDevice(list, hDevice);
    return device != list.end() ? list.take(device) : nullptr;
}

DeviceHandle DeviceManger::OnOpenDevice(uCWindow* pOwner, unsigned nFamilies)
{
    for (const Driver& driver : DRIVERS) {
        if (!IsWanted(driver.nFamily, nFamilies))
            continue;
        if (std::unique_ptr<_BasePhone> pDevice = driver.Create(); pDevice->OpenDevice(pOwner)) {
            const std::scoped_lock lock(m_Mutex);
            return ToParam(m_listDevices.push_back(std::move(pDevice))->get());
        }
    }
    return 0;
}

void DeviceManger::OnCloseDevice(DeviceHandle hDevice)
{
    const _TraceStack trace("DeviceManger::OnCloseDevice");
    if (const auto pDevice = TakeFrom(m_listDevices, hDevice))
        pDevice->CloseDevice();
}

void DeviceManger::OnDeviceLose(DeviceHandle hDevice)
{
    const _TraceStack trace("DeviceManger::OnDeviceLose");
    if (const auto pDevice = TakeFrom(m_listLost, hDevice))
        pDevice->CloseInPlace();
}

void DeviceManger::OnClose()
{
    const _TraceStack trace("DeviceManger::OnClose");
    while (!m_listDevices.empty())
        TakeFrom(m_listDevices, ToParam(m_listDevices.front().get()))->CloseDevice();

    // Their WM_DEVICE_LOSE is queued behind this message, and goes with the window.
    while (!m_listLost.empty())
        TakeFrom(m_listLost, ToParam(m_listLost.front().get()))->DestroyWindow();

    DestroyWindow();
    uCThread::PostQuitMessage();
}

bool USBDeviceThread::_AtThreadBegin()
{
    return _DeviceManager.CreateMsgWindow("_Device Manger Window");
}

void USBDeviceThread::_AtThreadEnd()
{
    const _TraceStack trace("DeviceManger::_AtThreadEnd");
}

}  // namespace velbrin
