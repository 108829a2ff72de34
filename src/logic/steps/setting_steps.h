// The settings that a handset's own screens change. Each change is stored at once.
#pragma once

#include "logic/framework/routine_phone.h"

namespace velbrin {

// Milliseconds from the last key until a settings screen closes, and for which a message is shown.
inline constexpr unsigned SCREEN_SHOW_TIME = 5000;

// The speaker volume, as a volume screen holds it from its opening on.
class SpeakerVolume {
public:
    static constexpr int KEY_STEP = 10;

    explicit SpeakerVolume(PhoneHost& host) : m_Host(host), m_nVolume(host.GetSpeakerVolume()) {}

    int Value() const { return m_nVolume; }

    // A stored -1 says that there is no audio. No step changes it.
    bool IsError() const { return m_nVolume == -1; }

    // Stays within 0 to 100.
    void Step(int nStep);

    // The keypad as a compass of fine steps: 2 and 8 by one, 6 and 4 by two.
    void StepByDigit(char digit);

private:
    PhoneHost& m_Host;
    int m_nVolume;
};

// These choose one of the ten rings, going round.
void ChooseNextRing(PhoneHost& host);
void ChoosePreviousRing(PhoneHost& host);

// '#' is the next, '*' the previous, a digit that very ring.
void ChooseRingByDigit(PhoneHost& host, char digit);

// Toggles bPhoneAsSpeaker and switches the hands-free speaker to match.
void ReversalSpeaker(RoutinePhone& phone);

}  // namespace velbrin
