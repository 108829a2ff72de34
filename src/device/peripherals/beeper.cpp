// Tone data is two tones and a terminator. A tone is the reload value of the generator's counter and a
// duration in units of 10 ms; reload 0 ends the data early, and all ones is a pause.
//
//   16, 32 or 64 bytes:  | 0x02 | 10 | 0 0 | reload, duration | reload, duration | 0 0 |   16 bits each
//   8 bytes:             | 0x02 | reload, duration | reload, duration | 0 0 |               8 bits each
#include "device/peripherals/beeper.h"

#include "foundation/trace.h"

#include <cmath>

namespace velbrin {
namespace {

constexpr std::uint8_t FIRST_MODE = 0xFF;
constexpr std::uint8_t SECOND_MODE = 0xEF;

constexpr std::uint16_t FREQUENCY_END = 0;
constexpr std::uint16_t FREQUENCY_PAUSE = 0xFFFF;

constexpr unsigned TIME_UNIT = 10;  // ms
constexpr std::uint8_t TONE_DATA_LENGTH = 10;

// Hz.
constexpr unsigned COUNTER_CLOCK = 1000000;
constexpr double SHORT_COUNTER_CLOCK = 23437.5;

// Two tones in turn, so many times. Hz and ms.
struct RingEntry {
    std::uint8_t nRepeat;
    std::uint16_t wFreq1;
    std::uint16_t wTime1;
    std::uint16_t wFreq2;
    std::uint16_t wTime2;
};

// Each lasts about a second.
constexpr RingEntry RINGS[] = {
    {4, 800, 120, 1000, 120},   //
    {10, 1000, 50, 800, 50},    //
    {10, 2409, 50, 1805, 50},   //
    {10, 2808, 50, 2207, 50},   //
    {5, 1000, 100, 800, 100},   //
    {5, 2409, 100, 1805, 100},  //
    {5, 2808, 100, 2207, 100},  //
    {2, 1000, 250, 800, 250},   //
    {2, 2409, 250, 1805, 250},  //
    {2, 2808, 250, 2207, 250},  //
    {4, 1000, 120, 800, 120},
};

// The 16-bit counter runs up to its overflow, the 8-bit one of the short packets down to zero.
unsigned ReloadValue(std::uint16_t wFrequency, bool bShort)
{
    if (wFrequency == FREQUENCY_END || wFrequency == FREQUENCY_PAUSE)
        return wFrequency;
    if (bShort)
        return static_cast<unsigned>(std::ceil(SHORT_COUNTER_CLOCK / wFrequency)) - 1;
    return ~(COUNTER_CLOCK / wFrequency);
}

std::uint16_t LowWord(WPARAM param)
{
    return static_cast<std::uint16_t>(param);
}

std::uint16_t HighWord(WPARAM param)
{
    return static_cast<std::uint16_t>(param >> 16);
}

}  // namespace

bool _Beeper::OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2)
{
    switch (nCommand) {
    case CMD_DEV_RING: Ring(NumberIn(p1)); return true;
    case CMD_DEV_SELECT_RING: SelectRing(NumberIn(m_bDoubleRingCodes ? 2 * p1 : p1), p2 != 0); return true;
    case CMD_DEV_BEEP:
        StopSound();
        LaunchBeep(LowWord(p1), static_cast<std::int16_t>(HighWord(p1)), LowWord(p2), HighWord(p2));
        return true;
    default: return false;
    }
}

bool _Beeper::OnTimer(unsigned nID)
{
    if (!m_nRingTimer.Is(nID))
        return false;
    PlayRing();
    return true;
}

void _Beeper::Silence()
{
    if (m_bRingStarted)
        StopSound();
}

void _Beeper::Ring(unsigned nPeriod)
{
    if (nPeriod != 0) {
        PlayRing();
        m_nRingTimer.Start(nPeriod);
    } else {
        m_nRingTimer.Stop();
        StopSound();
    }
}

// A call that is ringing goes on with the new ring at its next period.
void _Beeper::SelectRing(unsigned nCode, bool bPlay)
{
    StopSound();
    m_nRingIndex = static_cast<int>(std::min<std::size_t>(nCode / 2, std::size(RINGS) - 1));
    m_bModeFF = nCode % 2 == 0;
    if (bPlay)
        PlayRing();
    else
        LoadRing();
}

void _Beeper::LoadRing()
{
    WriteMode(m_bModeFF);
    if (std::exchange(m_nLoadedIndex, m_nRingIndex) != m_nRingIndex) {
        etlTrace("RingIndex = %d", m_nRingIndex);
        const RingEntry& ring = RINGS[m_nRingIndex];
        PushFreData(0, ring.wFreq1, ring.wTime1);
        PushFreData(1, ring.wFreq2, ring.wTime2);
    }
    WriteBeepData();
}

void _Beeper::PlayRing()
{
    LoadRing();
    StartRing(RINGS[m_nRingIndex].nRepeat);
}

// The sign of the time selects the mode.
void _Beeper::LaunchBeep(std::uint16_t wFrequency, std::int16_t nTime, std::uint16_t wCount,
                         std::uint16_t wPause)
{
    m_nLoadedIndex = NO_RING;
    WriteMode(nTime > 0);
    PushFreData(0, wFrequency, static_cast<std::uint16_t>(std::abs(nTime)));
    if (wCount > 1)
        PushFreData(1, FREQUENCY_PAUSE, wPause);
    else
        PushFreData(1, FREQUENCY_END, 0);
    WriteBeepData();
    m_Host.PhoneInOneByteCommand(USBTEL_OP_RING, LowByte(wCount));
}

void _Beeper::StartRing(std::uint8_t nRepeat)
{
    m_bRingStarted = true;
    m_Host.PhoneInOneByteCommand(USBTEL_OP_RING, nRepeat);
}

void _Beeper::StopSound()
{
    m_bRingStarted = false;
    m_Host.PhoneInOneByteCommand(USBTEL_OP_RING, 0);
}

void _Beeper::WriteMode(bool bModeFF)
{
    m_Host.PhoneInOneByteCommand(USBTEL_OP_RING_MODE, bModeFF ? FIRST_MODE : SECOND_MODE);
}

void _Beeper::PushFreData(int nSlot, std::uint16_t wFrequency, std::uint16_t wTime)
{
    const bool bShort = m_Host.NewPacket(USBTEL_OP_TONE_DATA, 0, 0).IsShort();
    m_ToneData[nSlot] = {ReloadValue(wFrequency, bShort), wTime / TIME_UNIT};
}

// The terminator is the zeros that fill the packet.
void _Beeper::WriteBeepData()
{
    USBTEL_COMM_T command = m_Host.NewPacket(USBTEL_OP_TONE_DATA, TONE_DATA_LENGTH, 0);
    const auto [nReload1, nTime1] = m_ToneData[0];
    const auto [nReload2, nTime2] = m_ToneData[1];
    if (command.IsShort())
        command.SetBody(std::array{LowByte(nReload1), LowByte(nTime1), LowByte(nReload2), LowByte(nTime2)});
    else
        command.SetData(std::array{HighByte(nReload1), LowByte(nReload1), HighByte(nTime1), LowByte(nTime1),
                                   HighByte(nReload2), LowByte(nReload2), HighByte(nTime2), LowByte(nTime2)});
    m_Host.PhoneInCommand(command, m_Host.CommandWait());
}

void _Beeper_Index::Ring(unsigned nPeriod)
{
    StopSound();
    if (nPeriod != 0)
        StartRing(1);
}

void _Beeper_Index::SelectRing(unsigned nCode, bool bPlay)
{
    StopSound();
    m_Host.PhoneInOneByteCommand(USBTEL_OP_TONE_DATA, LowByte(nCode));
    if (bPlay)
        StartRing(1);
}

}  // namespace velbrin
