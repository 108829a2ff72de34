// Packets and reports, whose bytes add up to 0:
//
//   16 and 64 bytes   opcode, length, parameter (2), data..., checksum
//   8 bytes           opcode, length, parameter, data (4), checksum    the screen and the identity
//                     opcode, data (6), checksum                       everything else
#include "sim/handset/firmware.h"

#include "sim/handset/screen.h"

#include <algorithm>
#include <numeric>

namespace velbrin::sim {
namespace {

constexpr std::size_t COMPACT_SIZE = 8;
// Offsets into a packet. COMPACT_DATA is for screen writes of 8 bytes, whose parameter takes one
// byte instead of two.
constexpr std::size_t LENGTH = 1;
constexpr std::size_t PARAMETER = 2;
constexpr std::size_t DATA = 4;
constexpr std::size_t COMPACT_DATA = 3;

constexpr std::uint8_t REPORT_CHANNEL_REQUEST = 0x27;
constexpr std::uint8_t REPORT_KEY = 0x81;
constexpr std::uint8_t REPORT_DOCK = 0x85;

constexpr std::uint8_t STATUS_ON_HOOK = 0x10;
constexpr std::uint8_t BOX_LINE_RINGING = 0x01;
constexpr std::uint8_t BOX_OFF_HOOK = 0x02;

constexpr std::size_t MAX_DOT_RUN = 44;
constexpr std::size_t TONE_DATA_LENGTH = 10;

std::uint8_t Byte(int nValue)
{
    return static_cast<std::uint8_t>(nValue);
}

std::uint8_t Sum(std::span<const std::uint8_t> bytes)
{
    // Only the low byte of the total counts, so a packet with the right checksum gives 0.
    return Byte(std::accumulate(bytes.begin(), bytes.end(), 0));
}

int WordAt(std::span<const std::uint8_t> bytes, std::size_t nOffset)
{
    // High byte first: 0x12, 0x34 is 0x1234.
    return bytes[nOffset] << 8 | bytes[nOffset + 1];
}

}  // namespace

Firmware::Firmware(Hardware hardware, std::uint16_t wVersion, ReportSink sink)
    : m_Hardware(std::move(hardware)), m_wVersion(wVersion), m_Sink(std::move(sink))
{
}

void Firmware::Reset()
{
    // Whether the handset is lifted, the line's ringing and the battery are not part of this state
    // and outlast a reset.
    m_State = {};
    // WriteScreen takes its bounds from this size.
    m_State.screen.resize(BytesOf(m_Hardware.glass));
    m_KeyRing.fill(NO_KEY);
    m_nKeyWriteIndex = 0;
    m_BaseId = {};
}

bool Firmware::Take(Bytes packet)
{
    // Expects a whole packet of the model's size. An opcode that is not in this model's table is
    // refused like a bad checksum.
    const auto opcode = std::ranges::find(m_Hardware.opcodes, packet[0], &Opcode::nCode);
    if (Sum(packet) != 0 || opcode == m_Hardware.opcodes.end())
        return false;

    // Queries are tried first. One that cannot be answered goes on to Obey, which knows no such
    // order and returns false.
    if (const std::optional<Packet> answer = Answer(opcode->command, packet)) {
        Report(opcode->nCode, *answer);
        return true;
    }
    if (!Obey(opcode->command, packet))
        return false;
    // A polled model sends an obeyed order back unchanged, so silence means that it was refused.
    if (m_Hardware.bPolled)
        m_Sink({packet.begin(), packet.end()});
    return true;
}

bool Firmware::SetVolume(const UsbVolumeRequest& request)
{
    const AudioUnits& audio = m_Hardware.audio;
    const bool bSpeaker = request.path == UsbVolumeRequest::Path::Playback;
    // The unit must fit the direction: a playback request that names the microphone's unit is
    // refused, and both volumes stay.
    if (request.wValue != audio.wControl || request.wIndex != (bSpeaker ? audio.wSpeaker : audio.wMicrophone))
        return false;
    (bSpeaker ? m_State.wSpeakerVolume : m_State.wMicrophoneVolume) = request.wVolume;
    return true;
}

void Firmware::KeyEvent(std::uint8_t nRaw)
{
    if (!m_Hardware.bPolled) {
        Report(REPORT_KEY, {nRaw});
        return;
    }
    // A polled model waits to be asked: KeyIndex tells where the next key will go, and KeyAtIndex
    // reads an entry. The ring wraps, so keys that are not read within one round are overwritten.
    m_KeyRing[m_nKeyWriteIndex] = nRaw;
    m_nKeyWriteIndex = (m_nKeyWriteIndex + 1) % m_KeyRing.size();
}

void Firmware::SetLifted(bool bLifted)
{
    // Only a change is reported, as 1 in the dock and 0 out of it. The other models just remember
    // the state for the status queries.
    if (m_Hardware.bCordless && bLifted != m_bLifted)
        Report(REPORT_DOCK, {Byte(!bLifted)});
    m_bLifted = bLifted;
}

void Firmware::RequestChannel()
{
    if (m_Hardware.glass == Glass::Dots)
        Report(REPORT_CHANNEL_REQUEST, {});
}

bool Firmware::IsCompact() const
{
    return m_Hardware.nPacketSize == COMPACT_SIZE;
}

std::size_t Firmware::ValueOffset() const
{
    // Compact reports and one-byte orders have no length, so their values start right after the
    // opcode.
    return IsCompact() ? 1 : DATA;
}

void Firmware::Report(std::uint8_t nOpcode, const Packet& values)
{
    Packet report(m_Hardware.nReportSize);
    report[0] = nOpcode;
    // In a compact report the first value then overwrites this, as ValueOffset is the same
    // position.
    report[LENGTH] = static_cast<std::uint8_t>(values.size());
    std::ranges::copy(values, &report[ValueOffset()]);
    // The last byte is still 0 here. If the others add up to 0x86 it becomes 0x7A, and the total
    // of 0x100 is 0 in a byte.
    report.back() = Byte(-Sum(report));
    m_Sink(std::move(report));
}

// Nothing for an order, and for a query that cannot be answered.
std::optional<Packet> Firmware::Answer(Command query, Bytes packet) const
{
    switch (query) {
    case Command::Version: return Packet{Byte(m_wVersion >> 8), Byte(m_wVersion)};
    case Command::Identity:
        // Repeats the length and parameter of the query, which puts them at their places in the
        // report, ahead of four bytes of data.
        if (IsCompact())
            return Packet{packet[LENGTH], packet[PARAMETER], 0x01, 0x23, 0xAB, 0xCD};
        return Packet{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x0F, 0xF0, 0x55};
    case Command::KeyIndex: return Packet{m_nKeyWriteIndex};
    case Command::KeyAtIndex:
        if (const std::size_t nIndex = WordAt(packet, PARAMETER); nIndex < m_KeyRing.size())
            return Packet{m_KeyRing[nIndex]};
        return {};
    // Set while the handset is down, whereas BoxStatus has a bit that is set while it is up:
    // lifted with the line ringing, this gives 0 and BoxStatus 0x03.
    case Command::HookStatus: return Packet{Byte(m_bLifted ? 0 : STATUS_ON_HOOK)};
    case Command::BoxStatus:
        return Packet{Byte((m_bLineRinging ? BOX_LINE_RINGING : 0) | (m_bLifted ? BOX_OFF_HOOK : 0))};
    case Command::DockStatus: return Packet{Byte(!m_bLifted)};
    case Command::Battery: return Packet{m_nBattery};
    case Command::GetChannel: return Packet{m_BaseId[0], m_BaseId[1], m_State.nChannel};
    default: return {};
    }
}

bool Firmware::Obey(Command order, Bytes packet)
{
    switch (order) {
    case Command::ScreenWrite: return WriteScreen(packet);
    case Command::ToneData: return LoadTones(packet);
    case Command::LinePath: return SetLinePath(packet);
    case Command::SetChannel: return SetChannel(packet.subspan(DATA, 3));
    case Command::SetChannelAndBase:
        m_BaseId = {packet[DATA], packet[DATA + 1]};
        return SetChannel(packet.subspan(DATA + 2, 2));
    default: break;
    }

    // The rest carry one byte.
    if (!IsCompact() && packet[LENGTH] != 1)
        return false;
    // Any value but 0 means on for the orders that end in Switch.
    const std::uint8_t nValue = packet[ValueOffset()];
    switch (order) {
    case Command::Ring: Play(nValue); return true;
    case Command::RingMode: m_State.nRingMode = nValue; return true;
    default: return Switch(order, nValue != 0);
    }
}

bool Firmware::Switch(Command order, bool bOn)
{
    switch (order) {
    case Command::Lamp: m_State.bLamp = bOn; break;
    case Command::SpeakerLamp: m_State.bSpeakerLamp = bOn; break;
    case Command::Speaker: m_State.bSpeaker = bOn; break;
    case Command::DialTone: m_State.bDialTone = bOn; break;
    case Command::Bell: SetRinging(bOn); break;
    case Command::PSTNRelay: MoveRelay(m_State.bPSTNRelay, bOn); break;
    case Command::RefusePSTN: MoveRelay(m_State.bRefusePSTN, bOn); break;
    default: return false;
    }
    return true;
}

bool Firmware::WriteScreen(Bytes packet)
{
    // What the header and the checksum leave for data: 4 bytes of 8, 11 of 16, 59 of 64.
    Bytes room = packet.first(packet.size() - 1).subspan(IsCompact() ? COMPACT_DATA : DATA);
    std::size_t nOffset = IsCompact() ? packet[PARAMETER] : WordAt(packet, PARAMETER);
    if (m_Hardware.glass == Glass::Dots) {
        const int nColumn = packet[PARAMETER];
        const int nPage = packet[PARAMETER + 1];
        // A column past the edge would otherwise address the next page.
        if (nColumn >= DotScreen::WIDTH)
            return false;
        nOffset = nPage * DotScreen::WIDTH + nColumn;
        room = room.first(MAX_DOT_RUN);
    }

    const std::size_t nCount = packet[LENGTH];
    // Checked before the copy, so a refused write leaves the screen as it was.
    if (nCount == 0 || nCount > room.size() || nOffset + nCount > m_State.screen.size())
        return false;
    std::ranges::copy(room.first(nCount), &m_State.screen[nOffset]);
    return true;
}

bool Firmware::LoadTones(Bytes packet)
{
    if (IsCompact()) {
        m_State.tones = {{{packet[1], packet[2]}, {packet[3], packet[4]}}};
        return true;
    }
    // A single byte picks a stored ring instead of tones. It stays in force, and keeps Play from
    // beeping, until two tones are loaded.
    if (m_Hardware.bCordless && packet[LENGTH] == 1) {
        m_State.nStoredRing = packet[DATA];
        return true;
    }
    if (packet[LENGTH] != TONE_DATA_LENGTH)
        return false;
    // Four bytes a tone, as two words: the first tone is at 4 to 7 and the second at 8 to 11.
    const auto toneAt = [&](std::size_t i) { return Tone{WordAt(packet, i), WordAt(packet, i + 2)}; };
    m_State.tones = {toneAt(DATA), toneAt(DATA + 4)};
    m_State.nStoredRing.reset();
    return true;
}

// A ring alternates two tones; a beep has one, followed by nothing or by a pause.
void Firmware::Play(int nTimes)
{
    const auto& [first, second] = m_State.tones;
    // The largest value that the field can hold, which is a byte in compact packets and a word in
    // the others.
    const int nPause = IsCompact() ? 0xFF : 0xFFFF;
    const bool bBeep =
        !m_State.nStoredRing && first.nReload != 0 && (second.nReload == 0 || second.nReload == nPause);
    if (bBeep)
        m_State.nBeeps += nTimes;
    // A beep also ends a ring that is under way, and so does a count of 0.
    SetRinging(!bBeep && nTimes > 0);
}

bool Firmware::SetLinePath(Bytes packet)
{
    if (packet[LENGTH] != 2)
        return false;
    // The paths are switched independently: going from PSTN alone to VoIP alone counts as two
    // relay moves.
    MoveRelay(m_State.bVoipPath, packet[DATA] != 0);
    MoveRelay(m_State.bPSTNPath, packet[DATA + 1] != 0);
    return true;
}

// The address comes several times over.
bool Firmware::SetChannel(Bytes copies)
{
    // 5, 5, 5 sets channel 5; 5, 5, 6 is refused, and the channel stays.
    if (std::ranges::count(copies, copies[0]) != std::ssize(copies))
        return false;
    m_State.nChannel = copies[0];
    return true;
}

void Firmware::MoveRelay(bool& bRelay, bool bOn)
{
    // Repeating an order moves nothing and is not counted.
    if (bRelay != bOn)
        ++m_State.nRelayMoves;
    bRelay = bOn;
}

void Firmware::SetRinging(bool bRinging)
{
    // Counts orders to ring, even when it rings already, unlike the relay moves.
    if (bRinging)
        ++m_State.nRingStarts;
    m_State.bRinging = bRinging;
}

}  // namespace velbrin::sim
