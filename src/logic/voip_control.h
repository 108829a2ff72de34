#pragma once

#include "logic/phone_host.h"

namespace velbrin {

// What becomes of a call in progress when another is taken up.
enum class OtherCall { Leave, Hold };

// What the phones ask of the VoIP client, and look up in its lists. Commands are only queued: a screen
// changes when the client's notification comes.
class VoipControl {
public:
    explicit VoipControl(PhoneHost& host) : m_Host(host) {}

    const SkypeState& State() const { return m_Host.VoipState(); }
    bool IsAttached() const { return g_bSkypeConnectOK; }
    bool IsDoNotDisturb() const { return State().m_nUserStatus == USER_STA_DND; }
    bool HasSeveralCalls() const { return State().m_listActiveCalls.size() > 1; }

    // Neither in do-not-disturb nor into another call.
    bool MayRing() const { return !IsDoNotDisturb() && !HasSeveralCalls(); }

    // Null when the history is empty.
    const _CallInfo* NewestPastCall() const;

    // The contact's shown name, or the handle itself when it is no contact's.
    const char* NameOf(const char* szHandle) const;

    // The handle of the first contact shown by that name, ignoring ASCII case; else of the first whose
    // display name begins with it; else the text itself.
    const char* HandleFor(const char* szDialText) const;

    // Calls.
    void Send(const char* szCommand) { m_Host.QueueCommand(szCommand); }
    void Call(const char* szTarget);
    void Finish(const _CallInfo& call) { SetStatus(call, "FINISHED"); }
    void Hold(const _CallInfo& call) { SetStatus(call, "ONHOLD"); }
    void SetMute(bool bMute) { Send(bMute ? "SET MUTE ON" : "SET MUTE OFF"); }
    void SendDTMF(const _CallInfo& call, char cKey);
    void MarkMissedCallsSeen();

    // Answers a ringing call or resumes a held one, and says whether the call was either.
    bool SetCallInTalk(const _CallInfo& call, OtherCall other);

    // The key that answers, holds and resumes. Taking a call up also switches the microphone on.
    void ToggleTalk(const _CallInfo& call, OtherCall other);

    // The client's window. Whatever brings it forward or drives it sets the dial mode.
    SkypeWindows& Window() const { return m_Host.ClientWindow(); }
    bool IsInDialMode() const { return Window().m_bDialMode; }

    // Brings it forward and keeps it there.
    void Focus();

    // Sets the dial mode and empties the client's dial field.
    void BeginDialMode();

    // Each only with bDialPopupSkype: brings it forward for dialling, or opens its call history for that.
    void PopUpForDialling();
    void PopUpCallHistory();

    // Its buttons: step through the list it shows, switch to its next list, call what is selected.
    void StepList(bool bUp);
    void PressSkypeButton();
    void PressCallButton() { Send("BTN_RELEASED YES"); }

    void HookOn() { Send("HOOK ON"); }

    // "HOOK ON", and the window goes back a moment later.
    void Dismiss();

    // In dial mode the window goes back shortly, unless something brings it forward again first.
    void LeaveDialModeSoon();

private:
    void SetStatus(const _CallInfo& call, const char* szStatus);

    PhoneHost& m_Host;
};

}  // namespace velbrin
