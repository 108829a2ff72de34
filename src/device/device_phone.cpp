#include "device/device_phone.h"

#include "device/device_manager.h"
#include "device/hex_text.h"
#include "foundation/text.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

constexpr unsigned TIMER_DEVICE_PULSATION = 0x10000;

// Milliseconds.
constexpr unsigned PULSATION_PERIOD = 50;
constexpr unsigned FAST_PULSATION_PERIOD = 30;
constexpr double ANSWER_POLL = 1;

constexpr FirmwareRange FIRMWARE_FAST_PULSATION{0x1000, 0x111F};

constexpr const char* AUDIO_DEVICE_NAME = "USB Audio Device";

constexpr std::uint8_t COMMON_OPCODES[] = {USBTEL_OP_KEY_INDEX, USBTEL_OP_READ_KEY, USBTEL_OP_GET_VERSION,
                                           USBTEL_OP_READ_ID};

bool Contains(std::span<const std::uint8_t> opcodes, std::uint8_t nOpcode)
{
    return std::find(opcodes.begin(), opcodes.end(), nOpcode) != opcodes.end();
}

void CopyTextTo(WPARAM buffer, const char* szText)
{
    if (buffer)
        std::copy_n(szText, std::strlen(szText) + 1, PointerIn<char>(buffer));
}

}  // namespace

bool VDevicePhone::OpenDevice(uCWindow* pOwner)
{
    const auto device = DeviceManger::LockUSBPhone(PHONE_PRODUCT_ID, PHONE_VENDOR_ID, m_Traits.szName);
    if (!device || !m_Socket.OpenUSB(*device))
        return false;

    CreateMsgWindow("USB Device");
    m_pOwner = pOwner;
    if (_AfterDeviceOpen()) {
        PostMessage(WM_TIMER, TIMER_DEVICE_PULSATION);
        return true;
    }
    m_Socket.CloseUSB();
    m_pOwner = nullptr;
    DestroyWindow();
    return false;
}

void VDevicePhone::CloseDevice()
{
    const _TraceStack trace("VDevicePhone::CloseDevice");
    KillTimer(TIMER_DEVICE_PULSATION);
    for (Peripheral* pPeripheral : m_arrPeripherals)
        pPeripheral->Silence();
    _BeforeDeviceClose();
    m_Socket.CloseUSB();
    DestroyWindow();
}

void VDevicePhone::_OnDeviceLose()
{
    const _TraceStack trace("VDevicePhone::_OnDeviceLose");
    if (!_DeviceManager.RetireLostDevice(*this))
        return;
    m_Socket.CloseUSB();
    ReportDeviceMessage(WM_DEVICE_LOSE);
}

bool VDevicePhone::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    if (uMsg == WM_TIMER)
        return OnTimer(static_cast<unsigned>(wParam));
    if (!IsDeviceCommand(uMsg))
        return false;
    lResult = OnDeviceControl(uMsg, wParam, lParam);
    return true;
}

bool VDevicePhone::OnTimer(unsigned nID)
{
    for (Peripheral* pPeripheral : m_arrPeripherals) {
        if (pPeripheral->OnTimer(nID))
            return true;
    }
    if (nID != TIMER_DEVICE_PULSATION)
        return false;
    OnPulsationTimer();
    return true;
}

// The period counts from the end of a poll, so a slow handset leaves time for the other timers.
void VDevicePhone::OnPulsationTimer()
{
    KillTimer(TIMER_DEVICE_PULSATION);
    if (_Pulsation())
        SetTimer(TIMER_DEVICE_PULSATION,
                 FIRMWARE_FAST_PULSATION.Contains(m_wVersion) ? FAST_PULSATION_PERIOD : PULSATION_PERIOD);
    else
        _OnDeviceLose();
}

bool VDevicePhone::_Pulsation()
{
    ReadResult result = ReadResult::Packet;
    while (result == ReadResult::Packet)
        result = PhoneGetEvent();
    return result != ReadResult::Gone;
}

ReadResult VDevicePhone::PhoneGetEvent()
{
    USBTEL_COMM_T report;
    const ReadResult result = m_Socket.ReadUSB(report);
    if (result == ReadResult::Packet) {
        TraceReadData(report);
        OnPhoneGetEvent(report);
    }
    return result;
}

LRESULT VDevicePhone::OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2)
{
    for (Peripheral* pPeripheral : m_arrPeripherals) {
        if (pPeripheral->OnDeviceControl(nCommand, p1, p2))
            return 0;
    }
    switch (nCommand) {
    case CMD_DEV_GET_VERSION: return m_wVersion;
    case CMD_DEV_GET_SERIAL: CopyTextTo(p1, m_szID); break;
    case CMD_DEV_GET_INFO:
        CopyTextTo(p1, AUDIO_DEVICE_NAME);
        CopyTextTo(p2, AUDIO_DEVICE_NAME);
        break;
    case CMD_DEV_SET_VOLUME:
        SetVolume(UsbVolumeRequest::Path::Playback, m_Traits.audio.wSpeaker, p1);
        SetVolume(UsbVolumeRequest::Path::Capture, m_Traits.audio.wMicrophone, p2);
        break;
    }
    return 0;
}

void VDevicePhone::SetVolume(UsbVolumeRequest::Path path, std::uint16_t wUnit, WPARAM volume)
{
    if (NumberIn(volume) != NumberIn(PARAM_UNCHANGED))
        m_Socket.WriteVolume({path, m_Traits.audio.wControl, wUnit, static_cast<std::uint16_t>(volume)});
}

USBTEL_COMM_T VDevicePhone::NewPacket(std::uint8_t nOpcode, std::uint8_t nLength,
                                      std::uint16_t wParameter) const
{
    return {m_Traits.nSendSize, nOpcode, nLength, wParameter};
}

bool VDevicePhone::PhoneCommand(const USBTEL_COMM_T& command, double dSpacing)
{
    TraceSendData(command);
    if (const double dRemaining = m_Socket.LastWriteTime() + dSpacing - etlNow(); dRemaining > 0)
        etlSleep(dRemaining);
    return m_Socket.WriteUSB(command);
}

VDevicePhone::Answer VDevicePhone::PhoneInConfer(const USBTEL_COMM_T& command, double dTimeout)
{
    if (!PhoneCommand(command, 0)) {
        etlTrace("PhoneCommand Failed");
        return std::nullopt;
    }
    const double dDeadline = etlNow() + dTimeout;
    do {
        USBTEL_COMM_T report;
        const ReadResult result = m_Socket.ReadUSB(report);
        if (result == ReadResult::Gone) {
            etlTrace("Device Lose .. ");
            break;
        }
        if (result == ReadResult::Nothing) {
            etlSleep(ANSWER_POLL);
            continue;
        }
        TraceReadData(report);
        if (report.Opcode() == command.Opcode())
            return report;
        OnPhoneGetEvent(report);
    } while (etlNow() < dDeadline);
    etlTrace("Wait Data timeout");
    return std::nullopt;
}

VDevicePhone::Answer VDevicePhone::PhoneInEcho(const USBTEL_COMM_T& command, double dTimeout)
{
    return m_Socket.IsOpen() ? PhoneInConfer(command, dTimeout) : std::nullopt;
}

bool VDevicePhone::PhoneInCommand(const USBTEL_COMM_T& command, double dWait)
{
    return PhoneInEcho(command, dWait).has_value();
}

bool VDevicePhone::PhoneInOneByteCommand(std::uint8_t nOpcode, std::uint8_t nValue)
{
    USBTEL_COMM_T command = NewPacket(nOpcode, 1, 0);
    command.SetData(std::array{nValue});
    return PhoneInCommand(command, CommandWait());
}

VDevicePhone::Answer VDevicePhone::Query(std::uint8_t nOpcode, double dTimeout)
{
    return PhoneInEcho(NewPacket(nOpcode, 1, 0), dTimeout);
}

bool VDevicePhone::ReadVersion(double dTimeout)
{
    const Answer answer = Query(USBTEL_OP_GET_VERSION, dTimeout);
    if (!answer)
        return false;
    m_wVersion = WordAt(answer->IsShort() ? answer->Body() : answer->Data());
    return std::any_of(m_Traits.firmware.begin(), m_Traits.firmware.end(),
                       [this](const FirmwareRange& range) { return range.Contains(m_wVersion); });
}

void VDevicePhone::AddPeripherals(std::initializer_list<Peripheral*> peripherals)
{
    for (Peripheral* pPeripheral : peripherals)
        m_arrPeripherals.Add(pPeripheral);
}

void VDevicePhone::AddKeys(std::span<const KeyMapEntry> keys)
{
    for (const KeyMapEntry& entry : keys)
        m_arrKeyMap.Add(entry);
}

void VDevicePhone::SetID(std::span<const std::uint8_t> bytes)
{
    chStrncpy(m_szID, HexText(bytes).c_str(), SERIAL_SIZE - 1);
}

unsigned char VDevicePhone::_MapKey(std::uint8_t nRaw) const
{
    for (const KeyMapEntry& entry : m_arrKeyMap) {
        if (entry.nRaw == nRaw)
            return entry.key;
    }
    return nRaw;
}

void VDevicePhone::OnDeviceKeyEvent(std::uint8_t nRaw, KeyAction action)
{
    const unsigned char key = _MapKey(nRaw);
    if (key < FIRST_FUNCTION_KEY)
        ReportDeviceMessage(WM_DEVICE_DIGIT_KEY, key, action);
    else if (key == KEY_HANDFREE && m_Traits.bHandfreeKey)
        ReportDeviceMessage(WM_DEVICE_HANDFREE_KEY, key, action);
    else
        ReportDeviceMessage(WM_DEVICE_FUNC_KEY, key, action);
}

void VDevicePhone::ReportDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_pOwner)
        m_pOwner->PostMessage(uMsg, wParam, lParam);
}

void VDevicePhone::TraceSendData(const USBTEL_COMM_T& command)
{
    TraceUnlessKnown(command.Opcode());
}

void VDevicePhone::TraceReadData(const USBTEL_COMM_T& report)
{
    const auto data = report.Data();
    if (report.Opcode() == USBTEL_OP_READ_KEY && data[0] != RAW_KEY_NONE)
        etlTrace("<=< Key Down %.2X", data[0]);
    else if (report.Opcode() == USBTEL_OP_GET_VERSION)
        etlTrace("<=> Get Version [%.2X%.2X]", data[0], data[1]);
    else
        TraceUnlessKnown(report.Opcode());
}

void VDevicePhone::TraceUnlessKnown(std::uint8_t nOpcode) const
{
    if (!Contains(COMMON_OPCODES, nOpcode) && !Contains(m_Traits.untracedOpcodes, nOpcode))
        etlTrace("Undefine command. [%.2X]", nOpcode);
}

}  // namespace velbrin
