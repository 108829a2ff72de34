// A simulated handset or gateway box: a device on the platform's USB interface that speaks only packets.
// It shares no table with the drivers, so a wrong entry on either side fails a test.
#pragma once

#include "platform/usb.h"

#include <functional>
#include <string_view>

namespace velbrin::sim {

enum class Model { Q50s, Q50H, K19, L93, M57, V72 };

std::optional<Model> ModelNamed(std::string_view name);
std::string_view NameOf(Model model);
std::uint16_t DefaultFirmware(Model model);

using Packet = std::vector<std::uint8_t>;

// What a person would see and hear.
struct HandsetState {
    std::vector<std::uint8_t> screen;  // the display's memory, as the packets filled it; see screen.h
    bool bLamp = false;                // status LED of a Q50, backlight of the others
    bool bSpeakerLamp = false;
    bool bSpeaker = false;
    bool bDialTone = false;

    // From a start of the tone generator's ring (not a beep), of a stored ring or of the box's bell, until
    // the stop.
    bool bRinging = false;
    int nRingStarts = 0;
    int nBeeps = 0;  // single tones played so far

    // The box's relays. Without the program the telephone is on the PSTN line.
    bool bPSTNRelay = true;
    bool bPSTNPath = true;
    bool bVoipPath = false;
    bool bRefusePSTN = false;
    int nRelayMoves = 0;  // changes of the four above

    std::optional<std::uint16_t> wSpeakerVolume;
    std::optional<std::uint16_t> wMicrophoneVolume;
    std::uint8_t nChannel = 0;

    bool IsOnPSTN() const { return bPSTNRelay && bPSTNPath && !bVoipPath; }
    bool IsOnVoip() const { return !bPSTNRelay && !bPSTNPath && bVoipPath; }
    bool operator==(const HandsetState&) const = default;
};

// Every member is for any thread, and none sleeps. A new handset is plugged in, on its hook or in its base.
class Handset {
public:
    explicit Handset(Model model, std::optional<std::uint16_t> wFirmware = {});
    ~Handset();

    Model GetModel() const;
    std::uint16_t GetFirmware() const;

    // A key is a digit, "*", "#" or a name without "KEY_", such as "SEND".
    std::vector<std::string> Keys() const;
    bool KeyDown(std::string_view key);  // false for a key that this model lacks
    void RawKeyDown(std::uint8_t nRaw);
    void KeyUp();

    void SetLifted(bool bLifted);  // off the hook, or out of the base
    void SetLineRinging(bool bRinging);
    void SetBattery(std::uint8_t nRaw);
    void RequestChannel();

    // Plugging in is a power-up: the state starts afresh, but the handset stays lifted if it was.
    void Plug();
    void Unplug();
    bool IsPlugged() const;

    // Faults, after so many more packets were taken: the next write fails, or is never answered.
    void UnplugAfter(int nPackets);
    void GoMuteAfter(int nPackets);

    // Sends any bytes as an input report.
    void InjectReport(const Packet& report);

    HandsetState State() const;

    // What arrived since the last call. Only kept after Record(true).
    void Record(bool bRecord);
    std::vector<Packet> TakePackets();
    std::vector<UsbVolumeRequest> TakeVolumeRequests();

    // Packets of the right size with a wrong checksum or an impossible content.
    int BadPackets() const;

    // Called after each change of the state, on the thread that caused it and with no lock held.
    void OnChange(std::function<void(const HandsetState&)> observer);

    // The wire, for SimulatedUsb and the USB gadget.
    bool Write(std::span<const std::uint8_t> packet);
    int Read(std::span<std::uint8_t> buffer, int nTimeoutMs);
};

}  // namespace velbrin::sim
