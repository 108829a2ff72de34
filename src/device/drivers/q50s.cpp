// The first Q50 handset: a segment display with either glass, a ringer and a status LED.
#include "device/drivers/drivers.h"
#include "device/drivers/grid_keypad.h"
#include "device/drivers/polling_phone.h"
#include "device/peripherals/beeper.h"
#include "device/peripherals/lcd_screen.h"
#include "device/peripherals/led_control.h"
#include "device/usb_finder.h"

namespace velbrin {
namespace {

constexpr FirmwareRange FIRMWARE[] = {{0x100, 0x1AF}, FIRMWARE_ICON_GLASS};
constexpr FirmwareRange FIRMWARE_ONE_RING_MODE{0x100, 0x102};

constexpr std::uint8_t UNTRACED_OPCODES[] = {USBTEL_OP_TONE_DATA, USBTEL_OP_RING, USBTEL_OP_SCREEN_WRITE,
                                             USBTEL_OP_LED, USBTEL_OP_RING_MODE};

constexpr DeviceTraits TRAITS{
    .szName = PHONE_NAME_PADDED,
    .firmware = FIRMWARE,
    .untracedOpcodes = UNTRACED_OPCODES,
};

constexpr KeyMapEntry FUNCTION_KEYS[] = {
    {0x03, KEY_SEND},   {0x04, KEY_OUT},  {0x13, KEY_END},  {0x14, KEY_VOIP},
    {0x23, KEY_IN},     {0x24, KEY_DOWN}, {0x33, KEY_UP},   {0x42, KEY_VOL_DOWN},
    {0x43, KEY_VOL_UP}, {0x44, KEY_RING}, {0x41, KEY_MUTE},
};

// Milliseconds.
constexpr double ID_TIMEOUT = 100;
constexpr int SCREEN_ECHO_TIMEOUT = 30;

constexpr std::uint8_t ID_BYTES_ASKED = 11;
constexpr int ID_BYTES_USED = 10;

class Device_Q50s : public PollingPhone {
public:
    Device_Q50s() : PollingPhone(TRAITS)
    {
        AddPeripherals({&m_Screen, &m_Beeper, &m_LED});
        AddKeys(GRID_DIGIT_KEYS);
        AddKeys(FUNCTION_KEYS);
    }

private:
    bool _AfterDeviceOpen() override
    {
        if (!ReadVersion(ANSWER_TIMEOUT) || !ReadKeyIndex(ANSWER_TIMEOUT))
            return false;
        const Answer id = PhoneInEcho(NewPacket(USBTEL_OP_READ_ID, ID_BYTES_ASKED, 0), ID_TIMEOUT);
        if (!id)
            return false;
        SetID(id->Data().first(ID_BYTES_USED));

        if (FIRMWARE_ONE_RING_MODE.Contains(Version()))
            m_Beeper.DoubleRingCodes();
        if (FIRMWARE_ICON_GLASS.Contains(Version()))
            m_Screen.UseIconGlass();
        m_Screen.Clear(SCREEN_ECHO_TIMEOUT);
        return true;
    }

    void _BeforeDeviceClose() override { m_Screen.ShowFarewell(); }

    bool _Pulsation() override { return GetKeyEvent() && PollingPhone::_Pulsation(); }

    _LCDScreen m_Screen{*this};
    _Beeper m_Beeper{*this};
    _LEDControl m_LED{*this, USBTEL_OP_LED};
};

}  // namespace

std::unique_ptr<_BasePhone> CreateDevice_Q50s()
{
    return std::make_unique<Device_Q50s>();
}

}  // namespace velbrin
