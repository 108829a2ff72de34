#pragma once

#include "device/drivers/pushing_phone.h"
#include "device/peripherals/beeper.h"
#include "device/peripherals/lcd_screen.h"
#include "device/peripherals/led_control.h"
#include "device/usb_finder.h"

namespace velbrin {

// What the Q50H and the M57H share. A one-byte command and a key report have neither length nor parameter:
//
//   | opcode | value |
class HSeriesPhone : public PushingPhone {
protected:
    static constexpr double VERSION_TIMEOUT = 150;
    static constexpr AudioUnits AUDIO_UNITS{.wControl = 0x0200, .wSpeaker = 0x0200, .wMicrophone = 0x0600};
    static constexpr std::uint8_t UNTRACED_OPCODES[] = {
        USBTEL_OP_TONE_DATA, USBTEL_OP_RING, USBTEL_OP_SCREEN_WRITE, USBTEL_OP_LED, USBTEL_OP_RING_MODE};

    explicit HSeriesPhone(const DeviceTraits& traits);

    _LCDScreen m_Screen{*this};
    _Beeper m_Beeper{*this};

private:
    void _BeforeDeviceClose() override;
    bool PhoneInOneByteCommand(std::uint8_t nOpcode, std::uint8_t nValue) override;
    void OnPhoneGetEvent(const USBTEL_COMM_T& report) override;
    void OnDeviceKeyEvent(std::uint8_t nRaw, KeyAction action) override;
    void TraceReadData(const USBTEL_COMM_T& report) override;

    _LEDControl m_LED{*this, USBTEL_OP_LED};
};

}  // namespace velbrin
