// A simulated handset or gateway box: a device on the platform's USB interface that speaks only packets.
// It shares no table with the drivers, so a wrong entry on either side fails a test.
#pragma once

#include "foundation/clock.h"
#include "platform/usb.h"

#include <array>
#include <deque>
#include <functional>
#include <mutex>
#include <string_view>

namespace velbrin::sim {

enum class Model { Q50s, Q50H, K19, L93, M57, V72 };

std::optional<Model> ModelNamed(std::string_view name);
std::string_view NameOf(Model model);
std::uint16_t DefaultFirmware(Model model);

using Packet = std::vector<std::uint8_t>;

// One step of the tone generator's program.
struct Tone {
    int nReload = 0;  // of the generator's counter; 0 ends the program, all bits set is a pause
    int nTime = 0;    // in 10 ms

    bool operator==(const Tone&) const = default;
};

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

    // What the next start plays: the two tones or, on a V72, the stored ring that was chosen after them.
    std::array<Tone, 2> tones{};
    std::uint8_t nRingMode = 0;
    std::optional<std::uint8_t> nStoredRing;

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

class Firmware;

// Every member is for any thread; only Read waits. A new handset is plugged in, on its hook or in its base.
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

    // The wire, for SimulatedUsb and the USB gadget. Each Plug begins a new connection; a transfer that
    // names an earlier one fails, and one that names none uses the present one.
    using Connection = std::optional<int>;
    Connection CurrentConnection() const;  // nothing while unplugged
    bool Write(std::span<const std::uint8_t> packet, Connection connection = {});
    int Read(std::span<std::uint8_t> buffer, int nTimeoutMs, Connection connection = {});
    bool SetVolume(const UsbVolumeRequest& request, Connection connection = {});
    void DropUnreadReports();

private:
    // Runs the action under the lock, then wakes the readers and tells the observer.
    void Change(const std::function<void()>& action);
    bool IsLive(Connection connection) const;
    bool TakePacket(std::span<const std::uint8_t> packet);
    void PowerUp();

    const Model m_Model;
    const std::uint16_t m_wFirmware;

    mutable std::mutex m_Mutex;
    xEvent m_Readable;
    std::unique_ptr<Firmware> m_pFirmware;
    std::deque<Packet> m_listReports;
    std::function<void(const HandsetState&)> m_Observer;

    bool m_bPlugged = false;
    int m_nConnection = 0;
    bool m_bMute = false;
    std::optional<int> m_nPacketsUntilUnplug;
    std::optional<int> m_nPacketsUntilMute;

    bool m_bRecord = false;
    std::vector<Packet> m_arrPackets;
    std::vector<UsbVolumeRequest> m_arrVolumeRequests;
    int m_nBadPackets = 0;
};

}  // namespace velbrin::sim
