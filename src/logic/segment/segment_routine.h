#pragma once

#include "logic/steps/dial_text.h"
#include "logic/steps/setting_steps.h"

namespace velbrin {

const char* SegmentTextOf(CallError error);

// A screen on a one-line segment display: what the Q50 and the K19 draw and dial alike.
class SegmentRoutine : public _Base_Routine {
public:
    using _Base_Routine::_Base_Routine;

protected:
    static constexpr unsigned CLOCK_TICK = 1000;  // milliseconds

    void Draw(LCD_TYPE nType, const char* szText = nullptr);

    // The given paint, or "NO SKYPE" while the client is not attached.
    void DrawStandby(LCD_TYPE nType = LCD_TYPE_CLOCK);

    // Typed digits show their end, a name from the history its beginning.
    void DrawDialText(const DialText& text, bool bTyped);

    void DrawCaller(const _CallInfo& call);

    // A call that is in progress or held: its line number when there are several, then "HOLD", "HELD",
    // "MUTE" or the talk time. False, with nothing drawn, in any other status.
    bool DrawConversation(const _CallInfo& call, bool bMute, const char* szTalkTime);

    void DrawVolume(const SpeakerVolume& volume);

    // The send key: calls the text or, when there is none, what the client's window has selected.
    void PlaceCall(DialText& text);

    // KEY_UP and KEY_DOWN: drop the text and step through the client's list instead.
    void StepClientList(DialText& text, unsigned char key);

    // A key on a volume screen. False for one that is no volume key.
    static bool StepVolume(SpeakerVolume& volume, unsigned char key);
};

}  // namespace velbrin
