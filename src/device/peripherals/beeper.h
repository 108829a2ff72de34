#pragma once

#include "device/peripherals/peripheral.h"

namespace velbrin {

// Rings and beeps from a handset's tone generator, which plays the tones that were last uploaded.
// Ring code 2n is ring n in the generator's first mode, 2n + 1 the same ring in its second.
class _Beeper : public Peripheral {
public:
    using Peripheral::Peripheral;

    bool OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) override;
    bool OnTimer(unsigned nID) override;

    // A beep is left to play out.
    void Silence() override;

    // For firmware that knows only the first mode: ring code n then selects ring n.
    void DoubleRingCodes() { m_bDoubleRingCodes = true; }

protected:
    // Rings now and again after each period; 0 stops.
    virtual void Ring(unsigned nPeriod);
    virtual void SelectRing(unsigned nCode, bool bPlay);

    void StartRing(std::uint8_t nRepeat);
    void StopSound();

private:
    struct ToneSlot {
        unsigned nReload = 0;
        unsigned nDuration = 0;
    };

    static constexpr int NO_RING = -1;

    void LoadRing();
    void PlayRing();
    void LaunchBeep(std::uint16_t wFrequency, std::int16_t nTime, std::uint16_t wCount, std::uint16_t wPause);
    void WriteMode(bool bModeFF);
    void PushFreData(int nSlot, std::uint16_t wFrequency, std::uint16_t wTime);  // Hz, ms
    void WriteBeepData();

    std::array<ToneSlot, 2> m_ToneData{};
    int m_nRingIndex = 0;
    int m_nLoadedIndex = NO_RING;  // the ring that m_ToneData holds
    bool m_bModeFF = true;
    bool m_bDoubleRingCodes = false;
    bool m_bRingStarted = false;  // and not stopped since
    PeripheralTimer m_nRingTimer{m_Host};
};

// For a handset that stores its own rings: the ring code is the index of one, and the handset repeats it
// by itself.
class _Beeper_Index : public _Beeper {
public:
    using _Beeper::_Beeper;

private:
    void Ring(unsigned nPeriod) override;
    void SelectRing(unsigned nCode, bool bPlay) override;
};

}  // namespace velbrin
