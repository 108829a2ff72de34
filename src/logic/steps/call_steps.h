// The pieces that every model's call screen is made of.
#pragma once

#include "logic/framework/routine_phone.h"

#include <optional>

namespace velbrin {

// Milliseconds.
inline constexpr unsigned RING_PERIOD = 5000;
inline constexpr unsigned TALK_CLOCK_TICK = 1000;
inline constexpr unsigned DTMF_SHOW_TIME = 3000;

class TalkTime {
public:
    // Only the first start counts: the time runs on through a hold.
    void Start();

    // Minutes and seconds, "02-05". The minutes have no limit.
    _chTString<char> Text() const;

private:
    std::optional<double> m_dTalkStart;
};

// Sets bMute and returns true when the text is the client's word on the microphone.
bool ReadMuteText(const char* szText, bool& bMute);

// Sends a key into a call that is in progress and appends it to those sent before. False in any other status.
bool SendDTMF(VoipControl& voip, const _CallInfo& call, char digit, _chTString<char>& strSent);

void TraceUnexpectedStatus(const _CallInfo& call);

// The ring for one call, on the handsets that have a ringer.
class CallRinger {
public:
    explicit CallRinger(RoutinePhone& phone) : m_Phone(phone) {}

    // A ring that was held back at first does not start later.
    void PlayRing(bool bOn);

private:
    RoutinePhone& m_Phone;
    bool m_bRinging = false;
};

}  // namespace velbrin
