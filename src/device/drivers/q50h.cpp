// The second generation of the Q50 handset, on 8-byte packets. Its firmware comes in two families, Q50H
// and J74H.
#include "device/drivers/drivers.h"
#include "device/drivers/h_series_phone.h"
#include "foundation/timer_id_helper.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

constexpr FirmwareRange FIRMWARE_Q50H{0x1000, 0x10FF};
constexpr FirmwareRange FIRMWARE_J74H{0x1100, 0x111F};
constexpr FirmwareRange FIRMWARE[] = {FIRMWARE_Q50H, FIRMWARE_J74H};

constexpr KeyMapEntry COMMON_KEYS[] = {
    {0x00, '1'}, {0x01, '2'},     {0x02, '3'}, {0x03, KEY_SEND}, {0x05, '4'},      {0x06, '5'},
    {0x07, '6'}, {0x08, KEY_END}, {0x0A, '7'}, {0x0B, '8'},      {0x0C, '9'},      {0x0D, KEY_IN},
    {0x0F, '*'}, {0x10, '0'},     {0x11, '#'}, {0x12, KEY_UP},   {0x09, KEY_VOIP}, {0x0E, KEY_DOWN},
};
constexpr KeyMapEntry Q50H_KEYS[] = {{0x04, KEY_OUT}};
constexpr KeyMapEntry J74H_KEYS[] = {{0x04, KEY_RING}, {0x13, KEY_MUTE}};

// Milliseconds.
constexpr unsigned REWRITE_PERIOD = 2000;  // nothing confirms a screen packet, so all are sent again
constexpr int Q50H_SCREEN_SPACING = 15;

constexpr std::uint8_t ID_LENGTH = 4;
constexpr std::uint16_t ID_ADDRESS = 2;

class Device_Q50H : public HSeriesPhone {
public:
    Device_Q50H() : HSeriesPhone(TRAITS) { const _TraceStack trace("Device_Q50H"); }
    ~Device_Q50H() override { _TimerIDHelper.FreeTimerID(m_nRewriteTimer); }

private:
    static constexpr DeviceTraits TRAITS{
        .szName = PHONE_NAME,
        .nSendSize = USBTEL_COMM_T8::SIZE,
        .nReceiveSize = USBTEL_COMM_T8::SIZE,
        .firmware = FIRMWARE,
        .untracedOpcodes = UNTRACED_OPCODES,
        .audio = AUDIO_UNITS,
    };

    bool _AfterDeviceOpen() override
    {
        if (!ReadVersion(VERSION_TIMEOUT))
            return false;
        const bool bJ74H = FIRMWARE_J74H.Contains(Version());
        etlTrace(bJ74H ? "Device_J74H()" : "Device_Q50H()");
        AddKeys(COMMON_KEYS);
        AddKeys(bJ74H ? std::span<const KeyMapEntry>(J74H_KEYS) : Q50H_KEYS);
        SetTimer(m_nRewriteTimer, REWRITE_PERIOD);
        ForgetKey();

        if (!HasAudioDevice() || !ReadID())
            return false;
        if (!bJ74H)
            m_Screen.Clear(Q50H_SCREEN_SPACING);
        return true;
    }

    bool HasAudioDevice()
    {
        char szName[AUDIO_NAME_SIZE] = "";
        SendMessage(CMD_DEV_GET_INFO, ToParam(szName));
        if (szName[0] == 0)
            etlTrace("No USB Audio Device detected system need reboot");
        return szName[0] != 0;
    }

    bool ReadID()
    {
        const Answer id = PhoneInEcho(NewPacket(USBTEL_OP_READ_ID, ID_LENGTH, ID_ADDRESS), ANSWER_TIMEOUT);
        if (id)
            SetID(id->Data().first(ID_LENGTH));
        return id.has_value();
    }

    bool OnTimer(unsigned nID) override
    {
        if (nID != m_nRewriteTimer)
            return HSeriesPhone::OnTimer(nID);
        m_Screen.RefreshLCD(true);
        return true;
    }

    const unsigned m_nRewriteTimer = _TimerIDHelper.CreateTimerID();
};

}  // namespace

std::unique_ptr<_BasePhone> CreateDevice_Q50H()
{
    return std::make_unique<Device_Q50H>();
}

}  // namespace velbrin
