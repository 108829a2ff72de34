#pragma once

#include "device/base_phone.h"
#include "device/peripherals/peripheral.h"
#include "device/usb_socket.h"

namespace velbrin {

// The raw key byte that says: the key held so far was released.
inline constexpr std::uint8_t RAW_KEY_NONE = 0xFF;

struct KeyMapEntry {
    std::uint8_t nRaw;
    unsigned char key;
};

// Where the volumes are in a handset's audio function, as wValue and wIndex of the request.
struct AudioUnits {
    std::uint16_t wControl = 0x0201;
    std::uint16_t wSpeaker = 0x0600;
    std::uint16_t wMicrophone = 0x0500;
};

// What is known of a model before it is opened.
struct DeviceTraits {
    const char* szName = nullptr;  // the product string begins with it
    int nSendSize = 16;
    int nReceiveSize = 16;
    std::span<const FirmwareRange> firmware{};
    std::span<const std::uint8_t> untracedOpcodes{};
    bool bHandfreeKey = false;  // KEY_HANDFREE has an event of its own
    AudioUnits audio{};
};

// What every driver has: opening and closing, the poll that notices a loss, the exchange of command and
// answer, the key map and the common commands. All of it runs on the device thread.
class VDevicePhone : public _BasePhone, protected PeripheralHost {
public:
    bool OpenDevice(uCWindow* pOwner) override;
    void CloseDevice() override;
    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

protected:
    using Answer = std::optional<USBTEL_COMM_T>;

    // The time-out of an ordinary exchange.
    static constexpr double ANSWER_TIMEOUT = 1000;

    // The traits must outlive the device.
    explicit VDevicePhone(const DeviceTraits& traits) : m_Traits(traits), m_Socket(traits.nReceiveSize) {}

    // The connection and the window exist. False when this is not the driver's handset.
    virtual bool _AfterDeviceOpen() = 0;
    virtual void _BeforeDeviceClose() {}

    // One poll; false when the device is lost. This one handles every packet that has arrived.
    virtual bool _Pulsation();

    // A packet that nobody was waiting for.
    virtual void OnPhoneGetEvent(const USBTEL_COMM_T& /*report*/) {}

    // Both ask the peripherals first. A driver takes what is its own and hands the rest on to here.
    virtual LRESULT OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2);
    virtual bool OnTimer(unsigned nID);

    virtual void TraceSendData(const USBTEL_COMM_T& command);
    virtual void TraceReadData(const USBTEL_COMM_T& report);

    // Reports the key that the raw byte stands for.
    virtual void OnDeviceKeyEvent(std::uint8_t nRaw, KeyAction action);

    // Here a command waits for its echo, and dWait is the time-out.
    bool PhoneInCommand(const USBTEL_COMM_T& command, double dWait) override;
    bool PhoneInOneByteCommand(std::uint8_t nOpcode, std::uint8_t nValue) override;
    double CommandWait() const override { return ANSWER_TIMEOUT; }
    USBTEL_COMM_T NewPacket(std::uint8_t nOpcode, std::uint8_t nLength,
                            std::uint16_t wParameter) const override;
    uCWindow& Window() override { return *this; }

    // Writes no sooner than dSpacing after the previous write, and expects no answer.
    bool PhoneCommand(const USBTEL_COMM_T& command, double dSpacing);

    // Writes at once and waits for a packet with the same opcode; others go to OnPhoneGetEvent meanwhile.
    Answer PhoneInEcho(const USBTEL_COMM_T& command, double dTimeout);
    Answer Query(std::uint8_t nOpcode, double dTimeout = ANSWER_TIMEOUT);

    // False without an answer, and for firmware that is not the driver's.
    bool ReadVersion(double dTimeout);
    std::uint16_t Version() const { return m_wVersion; }

    // Commands are offered to the peripherals in the order in which they were added.
    void AddPeripherals(std::initializer_list<Peripheral*> peripherals);
    void AddKeys(std::span<const KeyMapEntry> keys);
    void SetID(std::span<const std::uint8_t> bytes);

    // The first entry with that raw byte decides; without one the byte is its own key.
    unsigned char _MapKey(std::uint8_t nRaw) const;

    void ReportDeviceMessage(unsigned uMsg, WPARAM wParam = 0, LPARAM lParam = 0);

private:
    void OnPulsationTimer();
    void _OnDeviceLose();
    ReadResult PhoneGetEvent();
    Answer PhoneInConfer(const USBTEL_COMM_T& command, double dTimeout);
    void SetVolume(UsbVolumeRequest::Path path, std::uint16_t wUnit, WPARAM volume);
    void TraceUnlessKnown(std::uint8_t nOpcode) const;

    const DeviceTraits& m_Traits;
    xUSBSocket m_Socket;
    std::uint16_t m_wVersion = 0;
    char m_szID[SERIAL_SIZE] = "";
    _chObjArray<KeyMapEntry, 32> m_arrKeyMap;
    _chObjArray<Peripheral*, 4> m_arrPeripherals;
};

}  // namespace velbrin
