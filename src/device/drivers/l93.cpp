// The L93 gateway box, which sits between an ordinary telephone, the PSTN line and the computer.
#include "device/drivers/drivers.h"
#include "device/drivers/polling_phone.h"
#include "device/peripherals/box_ring.h"
#include "device/peripherals/dial_tone.h"
#include "device/usb_finder.h"

namespace velbrin {
namespace {

constexpr FirmwareRange FIRMWARE[] = {{0x520, 0x53F}, {0x570, 0x58F}};

// All that the box knows, which is more than this driver uses.
constexpr std::uint8_t UNTRACED_OPCODES[] = {0x01, 0x05, 0x06, 0x07, 0x09, 0x0B, 0x0E, 0x10, 0x11,
                                             0x12, 0x14, 0x15, 0x17, 0x18, 0x82, 0x8D, 0x8F};

constexpr DeviceTraits TRAITS{
    .szName = PHONE_NAME_PADDED,
    .firmware = FIRMWARE,
    .untracedOpcodes = UNTRACED_OPCODES,
};

constexpr KeyMapEntry KEYS[] = {
    {0x00, '0'}, {0x01, '1'}, {0x02, '2'}, {0x03, '3'}, {0x04, '4'}, {0x05, '5'},
    {0x06, '6'}, {0x07, '7'}, {0x08, '8'}, {0x09, '9'}, {0x0B, '*'}, {0x0C, '#'},
};

// A digit that was dialled on the line has more bits set than these.
constexpr std::uint8_t DIGIT_BITS = 0x0F;

constexpr std::uint8_t STATUS_LINE_RINGING = 0x01;
constexpr std::uint8_t STATUS_OFF_HOOK = 0x02;

constexpr double OPEN_TIMEOUT = 100;  // ms

class Device_L93 : public PollingPhone {
public:
    Device_L93() : PollingPhone(TRAITS)
    {
        AddPeripherals({&m_DialTone, &m_Bell});
        AddKeys(KEYS);
    }

private:
    bool _AfterDeviceOpen() override { return ReadVersion(OPEN_TIMEOUT) && ReadKeyIndex(OPEN_TIMEOUT); }

    LRESULT OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) override
    {
        switch (nCommand) {
        case CMD_DEV_BOX_LINE_PATH: SetLinePath(p1 != 0, p2 != 0); return 0;
        case CMD_DEV_BOX_PSTN_RELAY: PhoneInOneByteCommand(USBTEL_OP_BOX_PSTN_RELAY, p1 != 0); return 0;
        case CMD_DEV_BOX_REFUSE_PSTN: PhoneInOneByteCommand(USBTEL_OP_BOX_REFUSE_PSTN, p1 != 0); return 0;
        default: return PollingPhone::OnDeviceControl(nCommand, p1, p2);
        }
    }

    void SetLinePath(bool bSwitchA, bool bSwitchB)
    {
        const auto level = [](bool bOn) -> std::uint8_t { return bOn ? 0xFF : 0; };
        const std::array switches{level(bSwitchB), level(bSwitchA)};
        USBTEL_COMM_T command = NewPacket(USBTEL_OP_BOX_LINE_PATH, switches.size(), 0);
        command.SetData(switches);
        PhoneInCommand(command, CommandWait());
    }

    void OnDeviceKeyEvent(std::uint8_t nRaw, KeyAction action) override
    {
        if (action != KEY_PRESSED)
            return;
        if (const unsigned char key = _MapKey(nRaw); key != nRaw)
            ReportDeviceMessage(WM_DEVICE_DIGIT_KEY, key, action);
        else if (const unsigned char lineKey = _MapKey(nRaw & DIGIT_BITS); lineKey != nRaw)
            ReportDeviceMessage(WM_DEVICE_LINE_DIGIT, lineKey, action);
    }

    bool _Pulsation() override { return GetKeyEvent() && GetFork_Ring_Event() && PollingPhone::_Pulsation(); }

    // The telephone's hook and the line's ring. False without an answer.
    bool GetFork_Ring_Event()
    {
        const Answer status = Query(USBTEL_OP_BOX_STATUS);
        if (!status)
            return false;
        const std::uint8_t nStatus = status->Data()[0];
        const unsigned nChanged = std::exchange(m_nStatus, nStatus) ^ nStatus;
        if (nChanged & STATUS_LINE_RINGING)
            ReportDeviceMessage(WM_DEVICE_PSTN_RING, (nStatus & STATUS_LINE_RINGING) != 0);
        if (nChanged & STATUS_OFF_HOOK)
            ReportDeviceMessage(WM_DEVICE_HOOK, (nStatus & STATUS_OFF_HOOK) != 0);
        return true;
    }

    DialTone m_DialTone{*this};
    _BoxRing m_Bell{*this};
    std::uint8_t m_nStatus = 0;  // so a ring or a lifted telephone at the open is reported
};

}  // namespace

std::unique_ptr<_BasePhone> CreateDevice_L93()
{
    return std::make_unique<Device_L93>();
}

}  // namespace velbrin
