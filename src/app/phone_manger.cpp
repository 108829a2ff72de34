#include "app/phone_manger.h"

#include "app/config_manger.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

// Milliseconds.
constexpr unsigned DETECTION_RETRY = 2900;
constexpr unsigned RECHECK_AFTER_DEVICE_CHANGE = 2000;
constexpr unsigned MIC_VOLUME_REFRESH = 2000;

}  // namespace

void PhoneManger::StartDetection()
{
    m_bDriverInstalled = InstallDeviceDriver();
    if (m_bDriverInstalled)
        m_Window.PostMessage(WM_TIMER, TIMER_PHONE_CONNECT);
}

bool PhoneManger::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    lResult = 0;
    if (uMsg == WM_DEVICE_LOSE) {
        OnDeviceLose();
        return true;
    }
    if (uMsg == WM_TIMER && wParam == TIMER_PHONE_CONNECT) {
        OnTimer();
        return true;
    }
    if (!m_pLogicPhone)
        return false;
    if (uMsg == WM_DEVICECHANGE)
        m_Window.SetTimer(TIMER_PHONE_CONNECT, RECHECK_AFTER_DEVICE_CHANGE);
    return m_pLogicPhone->ProcessWindowMessage(uMsg, wParam, lParam, lResult);
}

void PhoneManger::OnTimer()
{
    m_Window.KillTimer(TIMER_PHONE_CONNECT);
    etlTrace("Try Connecte Phone ...");
    if (!TryConnectPhone()) {
        etlTrace("Connecte Phone Fail.");
        m_Window.SetTimer(TIMER_PHONE_CONNECT, DETECTION_RETRY);
        return;
    }
    etlTrace("Connecte Phone OK !");
    m_pLogicPhone->Control(CMD_DEV_GET_INFO, ToParam(m_szAudioOut.data()), ToParam(m_szAudioIn.data()));
    SetPhoneSPKVolume(GetPhoneSPKVolume());

    // One step off, so that the first refresh is a change for the handset.
    const int nMicrophone = GetPhoneMICVolume();
    ApplyVolume(AudioPath::Microphone, nMicrophone == 0 ? 1 : std::max(nMicrophone, 1) - 1);
    m_Window.SetTimer(TIMER_PHONE_MIC_VOLUME, MIC_VOLUME_REFRESH);
}

bool PhoneManger::TryConnectPhone()
{
    if (m_pLogicPhone)
        return true;
    for (const PhoneModel& model : PhoneModels()) {
        if (std::unique_ptr<LogicPhone> pPhone = TryModel(model)) {
            ExchangePhone(std::move(pPhone));
            m_pLogicPhone->_AfterPhoneOpen();
            return true;
        }
    }
    return false;
}

std::unique_ptr<LogicPhone> PhoneManger::TryModel(const PhoneModel& model)
{
    std::unique_ptr<LogicPhone> pPhone = model.Create(m_Host);
    pPhone->CreateMsgWindow("PhoneWindow");

    const LRESULT lOpened =
        DeviceControl(0, CMD_DEV_OPEN_DEVICE, ToParam<uCWindow>(pPhone.get()), model.nFamilyMask);
    if (lOpened != 0 && lOpened != SEND_FAILED) {
        pPhone->m_hDevice = static_cast<DeviceHandle>(lOpened);
        pPhone->m_wVersion = static_cast<std::uint16_t>(pPhone->Control(CMD_DEV_GET_VERSION));
        pPhone->m_pOwner = &m_Window;
        if (IsInRanges(model.firmware, pPhone->m_wVersion))
            return pPhone;
        pPhone->Control(CMD_DEV_CLOSE_DEVICE);
    }
    pPhone->DestroyWindow();
    return nullptr;
}

// Closing the logic serves this thread's messages, a quit among them, so the logic is taken out first.
void PhoneManger::OnDeviceLose()
{
    const _TraceStack trace("PhoneManger::OnDeviceLose");
    std::unique_ptr<LogicPhone> pPhone = ExchangePhone(nullptr);
    if (!pPhone)
        return;
    pPhone->CloseInPlace();
    pPhone.reset();

    const _TraceStack lost("CMainDlg::_AfterPhoneLose");
    m_Window.SetTimer(TIMER_PHONE_CONNECT, DETECTION_RETRY);
}

void PhoneManger::DisconnectFromPhone()
{
    const _TraceStack trace("PhoneManger::DisconnectFromPhone");
    m_Window.KillTimer(TIMER_PHONE_CONNECT);
    if (const std::unique_ptr<LogicPhone> pPhone = ExchangePhone(nullptr)) {
        pPhone->_BeforePhoneClose();
        pPhone->Control(CMD_DEV_CLOSE_DEVICE);
        pPhone->CloseInPlace();
    }
    if (std::exchange(m_bDriverInstalled, false))
        UninstallDeviceDriver();
}

std::unique_ptr<LogicPhone> PhoneManger::ExchangePhone(std::unique_ptr<LogicPhone> pPhone)
{
    const std::scoped_lock lock(m_Lock);
    return std::exchange(m_pLogicPhone, std::move(pPhone));
}

bool PhoneManger::IsPhoneConnected() const
{
    const std::scoped_lock lock(m_Lock);
    return m_pLogicPhone != nullptr;
}

int PhoneManger::GetPhoneSPKVolume() const
{
    return SPK_VOLUME.Read();
}

int PhoneManger::GetPhoneMICVolume() const
{
    return MIC_VOLUME.Read();
}

bool PhoneManger::SetPhoneSPKVolume(int nVolume)
{
    if (!IsPhoneConnected())
        return false;
    SPK_VOLUME.Write(nVolume);
    ApplyVolume(AudioPath::Speaker, nVolume);
    return true;
}

bool PhoneManger::SetPhoneMICVolume(int nVolume)
{
    if (!IsPhoneConnected())
        return false;
    MIC_VOLUME.Write(nVolume);
    ApplyVolume(AudioPath::Microphone, nVolume);
    return true;
}

void PhoneManger::RefreshMICVolume()
{
    if (m_pLogicPhone)
        ApplyVolume(AudioPath::Microphone, GetPhoneMICVolume());
}

// The lock is not held while the device works: a handle whose device has gone meanwhile does no harm.
void PhoneManger::ApplyVolume(AudioPath path, int nVolume)
{
    std::unique_lock lock(m_Lock);
    if (!m_pLogicPhone)
        return;
    const DeviceHandle hDevice = m_pLogicPhone->m_hDevice;
    const std::uint16_t wValue = DeviceVolume(m_pLogicPhone->m_wVersion, path, nVolume);
    lock.unlock();

    if (path == AudioPath::Speaker)
        DeviceControl(hDevice, CMD_DEV_SET_VOLUME, wValue, PARAM_UNCHANGED);
    else
        DeviceControl(hDevice, CMD_DEV_SET_VOLUME, PARAM_UNCHANGED, wValue);
}

}  // namespace velbrin
