// The dot-matrix handsets: the M57, and the cordless V72 with its base, battery and radio channel.
#include "device/drivers/drivers.h"
#include "device/drivers/grid_keypad.h"
#include "device/drivers/pushing_phone.h"
#include "device/peripherals/beeper.h"
#include "device/peripherals/dot_screen.h"
#include "device/peripherals/led_control.h"
#include "device/usb_finder.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

constexpr FirmwareRange FIRMWARE[] = {{0xA00, 0xAFF}, {0x1120, 0x113F}};
constexpr FirmwareRange FIRMWARE_CORDLESS{0xAB0, 0xAFF};

// All that the handsets know, which is more than this driver uses.
constexpr std::uint8_t UNTRACED_OPCODES[] = {0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x11,
                                             0x13, 0x14, 0x27, 0x82, 0x85, 0x86, 0x88};

constexpr DeviceTraits TRAITS{
    .szName = PHONE_NAME_PADDED,
    .nSendSize = 64,
    .firmware = FIRMWARE,
    .untracedOpcodes = UNTRACED_OPCODES,
    .bHandfreeKey = true,
};

constexpr KeyMapEntry FUNCTION_KEYS[] = {
    {0x03, KEY_SEND}, {0x13, KEY_END},  {0x14, KEY_CONTACTS}, {0x35, KEY_CALLS}, {0x24, KEY_DOWN},
    {0x33, KEY_UP},   {0x34, KEY_VOIP}, {0x23, KEY_SWITCH},   {0x04, KEY_RING},  {0x55, KEY_HANDFREE},
};

// The lowest reading of each battery level from 1 up.
constexpr std::array<std::uint8_t, 5> BATTERY_STEPS{0xC3, 0xCD, 0xDA, 0xE5, 0xF0};
constexpr LRESULT BATTERY_LEVEL_UNANSWERED = 3;

constexpr std::uint8_t DOCKED = 1;
constexpr int PULSATIONS_PER_KEEP_ALIVE = 50;

// Milliseconds.
constexpr double VERSION_TIMEOUT = 50;
constexpr double DOCK_TIMEOUT = 100;

class Device_G38 : public PushingPhone {
public:
    Device_G38() : PushingPhone(TRAITS)
    {
        AddKeys(GRID_DIGIT_KEYS);
        AddKeys(FUNCTION_KEYS);
    }

private:
    bool _AfterDeviceOpen() override
    {
        if (!ReadVersion(VERSION_TIMEOUT))
            return false;
        const bool bCordless = FIRMWARE_CORDLESS.Contains(Version());
        if (bCordless) {
            const Answer dock = Query(USBTEL_OP_DOCK, DOCK_TIMEOUT);
            if (!dock)
                return false;
            OnPhoneGetEvent(*dock);
        }
        AddPeripherals({&m_Screen, bCordless ? &m_StoredRings : &m_Beeper, &m_Backlight, &m_SpeakerLamp});
        m_Screen.Clear();
        return true;
    }

    void _BeforeDeviceClose() override { const _TraceStack trace("Device_G38::_BeforeDeviceClose"); }

    bool _Pulsation() override
    {
        m_nPulsations = (m_nPulsations + 1) % PULSATIONS_PER_KEEP_ALIVE;
        if (m_nPulsations == 0)
            PhoneInOneByteCommand(USBTEL_OP_GET_VERSION, 0);
        return PushingPhone::_Pulsation();
    }

    void OnPhoneGetEvent(const USBTEL_COMM_T& report) override
    {
        const std::uint8_t nValue = report.Data()[0];
        switch (report.Opcode()) {
        case USBTEL_OP_READ_KEY:
            OnPushedKey(nValue);
            if (nValue == RAW_KEY_NONE)
                ForgetKey();
            break;
        case USBTEL_OP_DOCK: ReportDeviceMessage(WM_DEVICE_DOCK, nValue == DOCKED); break;
        case USBTEL_OP_CHANNEL_REQUEST: ReportDeviceMessage(WM_DEVICE_CHANNEL_REQUEST); break;
        }
    }

    LRESULT OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) override
    {
        switch (nCommand) {
        case CMD_DEV_LED_BLINK: m_SpeakerLamp.Blink(NumberIn(p1), NumberIn(p2)); return 0;
        case CMD_DEV_SET_SPEAKER: SetSpeaker(p1); return 0;
        case CMD_DEV_GET_BATTERY: return GetBatteryLevel();
        case CMD_DEV_SET_CHANNEL: SetChannel(p1, LowByte(p2)); return 0;
        case CMD_DEV_GET_CHANNEL: GetChannel(PointerIn<int>(p1), PointerIn<int>(p2)); return 0;
        default: return PushingPhone::OnDeviceControl(nCommand, p1, p2);
        }
    }

    void SetSpeaker(WPARAM state)
    {
        PhoneInOneByteCommand(USBTEL_OP_HANDFREE, LowByte(state));
        m_SpeakerLamp.SetSteady(state != 0);
    }

    LRESULT GetBatteryLevel()
    {
        const Answer reading = Query(USBTEL_OP_GET_BATTERY);
        if (!reading)
            return BATTERY_LEVEL_UNANSWERED;
        return std::upper_bound(BATTERY_STEPS.begin(), BATTERY_STEPS.end(), reading->Data()[0]) -
               BATTERY_STEPS.begin();
    }

    // The handset wants the address more than once, and no length.
    void SetChannel(WPARAM value, std::uint8_t nAddress)
    {
        const bool bAddressOnly = NumberIn(value) == NumberIn(PARAM_UNCHANGED);
        USBTEL_COMM_T command =
            NewPacket(bAddressOnly ? USBTEL_OP_SET_CHANNEL : USBTEL_OP_SET_CHANNEL_FULL, 0, 0);
        if (bAddressOnly)
            command.SetData(std::array{nAddress, nAddress, nAddress});
        else
            command.SetData(std::array{HighByte(NumberIn(value)), LowByte(value), nAddress, nAddress});
        PhoneInCommand(command, CommandWait());
    }

    void GetChannel(int* pValue, int* pAddress)
    {
        const Answer channel = Query(USBTEL_OP_GET_CHANNEL);
        if (channel && pValue)
            *pValue = WordAt(channel->Data());
        if (channel && pAddress)
            *pAddress = channel->Data()[2];
    }

    _DotScreen m_Screen{*this};
    _Beeper m_Beeper{*this};
    _Beeper_Index m_StoredRings{*this};
    _LEDControl m_Backlight{*this, USBTEL_OP_LED};
    _LEDControl m_SpeakerLamp{*this, USBTEL_OP_SPEAKER_LAMP};
    int m_nPulsations = 0;
};

}  // namespace

std::unique_ptr<_BasePhone> CreateDevice_G38()
{
    return std::make_unique<Device_G38>();
}

}  // namespace velbrin
