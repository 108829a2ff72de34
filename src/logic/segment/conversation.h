#pragma once

#include "logic/steps/call_steps.h"

namespace velbrin {

// What a segment display shows of a call in progress: the talk time, the mute, or for a while the tones sent.
// It redraws its screen whenever that changes.
class Conversation {
public:
    Conversation(_Base_Routine& screen, VoipControl& voip) : m_Screen(screen), m_Voip(voip) {}

    void StartClock() { m_uTalkTimer.Start(TALK_CLOCK_TICK); }
    void StopClock() { m_uTalkTimer.Stop(); }

    // For the screen to call at each digit key and each of the client's texts.
    void OnDigit(const _CallInfo& call, char digit);
    void OnText(const char* szText);

    TalkTime time;
    bool bMute = false;  // follows the client's answer, not the key
    bool bShowDTMF = false;
    _chTString<char> strDTMF;

private:
    void OnTick();

    _Base_Routine& m_Screen;
    VoipControl& m_Voip;
    RoutineTimer m_uTalkTimer{m_Screen, [this] { OnTick(); }};
};

}  // namespace velbrin
