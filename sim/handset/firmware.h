// The inside of a handset: what it does with a packet, and what it reports. Handset adds the lock, the
// cable and the faults.
#pragma once

#include "sim/handset/hardware.h"

namespace velbrin::sim {

class Firmware {
public:
    static constexpr std::uint8_t NO_KEY = 0xFF;

    using ReportSink = std::function<void(Packet)>;

    Firmware(Hardware hardware, std::uint16_t wVersion, ReportSink sink);

    const Hardware& GetHardware() const { return m_Hardware; }
    const HandsetState& State() const { return m_State; }

    // Forgets all that the host has set. The hook, the line and the battery are not the host's.
    void Reset();

    // The packet has the hardware's size. False for a wrong checksum or an impossible content.
    bool Take(std::span<const std::uint8_t> packet);

    // False for a control that the audio function lacks.
    bool SetVolume(const UsbVolumeRequest& request);

    void KeyEvent(std::uint8_t nRaw);
    void SetLifted(bool bLifted);
    void SetLineRinging(bool bRinging) { m_bLineRinging = bRinging; }
    void SetBattery(std::uint8_t nRaw) { m_nBattery = nRaw; }
    void RequestChannel();

private:
    using Bytes = std::span<const std::uint8_t>;

    bool IsCompact() const;
    std::size_t ValueOffset() const;
    void Report(std::uint8_t nOpcode, const Packet& values);

    std::optional<Packet> Answer(Command query, Bytes packet) const;
    bool Obey(Command order, Bytes packet);
    bool Switch(Command order, bool bOn);
    bool WriteScreen(Bytes packet);
    bool LoadTones(Bytes packet);
    void Play(int nTimes);
    bool SetLinePath(Bytes packet);
    bool SetChannel(Bytes copies);
    void MoveRelay(bool& bRelay, bool bOn);
    void SetRinging(bool bRinging);

    const Hardware m_Hardware;
    const std::uint16_t m_wVersion;
    const ReportSink m_Sink;

    HandsetState m_State;
    std::array<std::uint8_t, 32> m_KeyRing{};
    std::uint8_t m_nKeyWriteIndex = 0;
    std::array<std::uint8_t, 2> m_BaseId{};

    bool m_bLifted = false;
    bool m_bLineRinging = false;
    std::uint8_t m_nBattery = 0xFF;
};

}  // namespace velbrin::sim
