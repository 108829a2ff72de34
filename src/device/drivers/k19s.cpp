// The K19 display telephone: a hook, a hands-free speaker, a dial tone, a segment display and its
// backlight. It has no ringer.
#include "device/drivers/drivers.h"
#include "device/drivers/polling_phone.h"
#include "device/peripherals/dial_tone.h"
#include "device/peripherals/lcd_screen.h"
#include "device/peripherals/led_control.h"
#include "device/usb_finder.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

constexpr FirmwareRange FIRMWARE_EARLY{0x200, 0x2FF};
constexpr FirmwareRange FIRMWARE_LATE{0x330, 0x4FF};
constexpr FirmwareRange FIRMWARE[] = {FIRMWARE_EARLY, FIRMWARE_LATE};

constexpr std::uint8_t UNTRACED_OPCODES[] = {USBTEL_OP_SCREEN_WRITE, USBTEL_OP_DIAL_TONE, USBTEL_OP_SPEAKER,
                                             USBTEL_OP_BACKLIGHT, USBTEL_OP_HOOK_STATUS};

constexpr DeviceTraits TRAITS{
    .szName = PHONE_NAME_PADDED,
    .firmware = FIRMWARE,
    .untracedOpcodes = UNTRACED_OPCODES,
    .bHandfreeKey = true,
};

constexpr unsigned char KEY_UNASSIGNED = 0x98;

constexpr KeyMapEntry DIGIT_KEYS[] = {
    {0x21, '1'}, {0x11, '2'}, {0x01, '3'},  //
    {0x22, '4'}, {0x12, '5'}, {0x02, '6'},  //
    {0x23, '7'}, {0x13, '8'}, {0x03, '9'},  //
    {0x24, '*'}, {0x14, '0'}, {0x04, '#'},
};
constexpr KeyMapEntry EARLY_FUNCTION_KEYS[] = {
    {0x34, KEY_CONTACTS}, {0x10, KEY_CALLS}, {0x32, KEY_UP},       {0x30, KEY_DOWN},   {0x31, KEY_VOL_UP},
    {0x40, KEY_VOL_DOWN}, {0x33, KEY_VOIP},  {0x00, KEY_SEND},     {0x05, KEY_SWITCH}, {0x15, KEY_RELEASE},
    {0x44, KEY_REDIAL},   {0x25, KEY_SEND},  {0x20, KEY_HANDFREE},
};
constexpr KeyMapEntry LATE_FUNCTION_KEYS[] = {
    {0x34, KEY_CONTACTS}, {0x10, KEY_UNASSIGNED}, {0x32, KEY_UP},       {0x30, KEY_DOWN}, {0x31, KEY_CALLS},
    {0x40, KEY_VOIP},     {0x33, KEY_VOL_UP},     {0x00, KEY_VOL_DOWN}, {0x05, KEY_MUTE}, {0x15, KEY_HOLD},
    {0x44, KEY_SEND},     {0x25, KEY_RING},       {0x20, KEY_HANDFREE},
};

constexpr std::uint8_t STATUS_ON_HOOK = 0x10;

// Milliseconds.
constexpr double VERSION_TIMEOUT = 100;
constexpr int SCREEN_ECHO_TIMEOUT = 30;

class Device_K19s : public PollingPhone {
public:
    Device_K19s() : PollingPhone(TRAITS) { AddPeripherals({&m_DialTone, &m_Screen, &m_Backlight}); }

private:
    bool _AfterDeviceOpen() override
    {
        if (!ReadVersion(VERSION_TIMEOUT) || !ReadKeyIndex(ANSWER_TIMEOUT))
            return false;
        AddKeys(DIGIT_KEYS);
        AddKeys(FIRMWARE_EARLY.Contains(Version()) ? EARLY_FUNCTION_KEYS : LATE_FUNCTION_KEYS);
        m_Screen.Clear(SCREEN_ECHO_TIMEOUT);
        return true;
    }

    void _BeforeDeviceClose() override
    {
        m_Screen.ShowFarewell();
        m_Backlight.Switch(true);
    }

    LRESULT OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) override
    {
        switch (nCommand) {
        case CMD_DEV_GET_INFO: return 0;  // names no audio device
        case CMD_DEV_SET_SPEAKER: PhoneInOneByteCommand(USBTEL_OP_SPEAKER, p1 != 0); return 0;
        default: return PollingPhone::OnDeviceControl(nCommand, p1, p2);
        }
    }

    bool _Pulsation() override { return GetKeyEvent() && GetForkEvent() && PollingPhone::_Pulsation(); }

    // The fork is the hook. False without an answer.
    bool GetForkEvent()
    {
        const Answer status = Query(USBTEL_OP_HOOK_STATUS);
        if (!status)
            return false;
        const bool bLifted = (status->Data()[0] & STATUS_ON_HOOK) == 0;
        if (std::exchange(m_bLifted, bLifted) != bLifted) {
            etlTrace(bLifted ? "Fork Up" : "Fork Down");
            ReportDeviceMessage(WM_DEVICE_HOOK, bLifted);
        }
        return true;
    }

    void TraceSendData(const USBTEL_COMM_T& command) override
    {
        if (command.Opcode() == USBTEL_OP_SPEAKER)
            etlTrace("SPK %s", command.Data()[0] ? "Open" : "Close");
        else
            PollingPhone::TraceSendData(command);
    }

    DialTone m_DialTone{*this};
    _LCDScreen m_Screen{*this};
    _LEDControl m_Backlight{*this, USBTEL_OP_BACKLIGHT};
    bool m_bLifted = false;  // so a handset that is lifted at the open is reported
};

}  // namespace

std::unique_ptr<_BasePhone> CreateDevice_K19s()
{
    return std::make_unique<Device_K19s>();
}

}  // namespace velbrin
