#pragma once

#include "logic/segment/conversation.h"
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

    // Typed digits show their end, a name from the history its beginning, and no text the standby paint.
    void DrawDialText(const DialText& text, bool bTyped, LCD_TYPE nStandby = LCD_TYPE_CLOCK);

    void DrawCaller(const _CallInfo& call);

    // A call that is in progress or held: the tones just sent, or else its line number when there are several
    // and "HOLD", "HELD", "MUTE" or the talk time. False, with nothing drawn, in any other status.
    bool DrawConversation(const _CallInfo& call, const Conversation& conversation);

    void DrawVolume(const SpeakerVolume& volume);

    // The focus event of a screen that closes as soon as anything comes on top of it.
    void RedrawOrGiveWay(bool bFocused);

    // A digit key on a text that, until it is edited, is only a suggestion. '#' is the send key.
    void TypeOverSuggestion(DialText& text, bool& bEdited, char digit);

    // The send key: calls the text or, when there is none, what the client's window has selected.
    void PlaceCall(DialText& text);

    // KEY_UP and KEY_DOWN: drop the text and step through the client's list instead.
    void StepClientList(DialText& text, unsigned char key);
};

}  // namespace velbrin
