#include "device/drivers/h_series_phone.h"

#include "foundation/trace.h"

namespace velbrin {
namespace {

constexpr double PAUSE_BEFORE_CLOSE = 100;  // ms

}  // namespace

HSeriesPhone::HSeriesPhone(const DeviceTraits& traits) : PushingPhone(traits)
{
    AddPeripherals({&m_Screen, &m_Beeper, &m_LED});
}

void HSeriesPhone::_BeforeDeviceClose()
{
    m_Screen.ShowFarewell();
    etlSleep(PAUSE_BEFORE_CLOSE);
}

bool HSeriesPhone::PhoneInOneByteCommand(std::uint8_t nOpcode, std::uint8_t nValue)
{
    USBTEL_COMM_T command = NewPacket(nOpcode, 0, 0);
    command.SetBody(std::array{nValue});
    return PhoneInCommand(command, CommandWait());
}

void HSeriesPhone::OnPhoneGetEvent(const USBTEL_COMM_T& report)
{
    if (report.Opcode() == USBTEL_OP_READ_KEY)
        OnPushedKey(report.Body()[0]);
}

void HSeriesPhone::OnDeviceKeyEvent(std::uint8_t nRaw, KeyAction action)
{
    if (const unsigned char key = _MapKey(nRaw); key < FIRST_FUNCTION_KEY)
        etlTrace("DIGITKEY_EVENT, %d", key);
    PushingPhone::OnDeviceKeyEvent(nRaw, action);
}

void HSeriesPhone::TraceReadData(const USBTEL_COMM_T& report)
{
    if (report.Opcode() != USBTEL_OP_READ_KEY)
        PushingPhone::TraceReadData(report);
    else if (const std::uint8_t nRaw = report.Body()[0]; nRaw != RAW_KEY_NONE)
        etlTrace("<=< Key Down %.2X", _MapKey(nRaw));
}

}  // namespace velbrin
