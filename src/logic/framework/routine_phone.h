#pragma once

#include "logic/framework/routine_manger.h"
#include "logic/logic_phone.h"

#include <optional>

namespace velbrin {

// The client's errors that a caller is told of.
enum class CallError { InvalidNumber, NotConnected, NotOnline };

// Nothing for any other error or text.
std::optional<CallError> ReadCallError(const char* szText);

// What every model has in common: the message map, and the way from the client's texts to the routines.
// A model supplies its home routine and says which routine shows a call or an error.
class RoutinePhone : public LogicPhone, public _RoutineManger {
public:
    explicit RoutinePhone(PhoneHost& host);
    ~RoutinePhone() override;

    PhoneHost& Host() const { return m_Host; }
    VoipControl& Voip() { return m_Voip; }

    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;
    void _BeforePhoneClose() override { TerminateAllRoutine(); }
    void _AfterPhoneLose() override { TerminateAllRoutine(); }
    void _AfterSkypeLose() override { _BeforeRecordsFree(); }
    void _BeforeRecordsFree() final;

    // Presses a function key on behalf of a routine, for whichever routine has the focus then: at once,
    // or after the messages that already wait.
    void SendKey(unsigned char key);
    void PostKey(unsigned char key, KeyAction nAction = KEY_PRESSED);

    // Whether the user has a finger on a function key. The two above do not count.
    bool IsFunctionKeyHeld() const { return m_bFunctionKeyHeld; }

    // How many keys the user has let go so far, whichever routine had the focus.
    unsigned KeyReleaseCount() const { return m_nKeyReleases; }

protected:
    // The last step of _AfterPhoneOpen: puts the home routine in place and announces every live call.
    void OpenHome(std::unique_ptr<_Base_Routine> pHome);

    // Pushes the routine for a live call that was admitted; the home routine's children are already gone.
    virtual void ShowCall(_CallInfo& call) = 0;
    virtual void ShowError(CallError error) = 0;

    // Whether a call that rings now is turned away.
    virtual bool RefusesRingingCall();

    // Frees every routine that the VoIP link has a part in: by default all but the home routine, which
    // gets a focus event.
    virtual void CloseVoipRoutines();

    // A device event that the focused routine left.
    virtual void OnDeviceMessage(unsigned /*uMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/, int& bHandled)
    {
        bHandled = 0;
    }

    // The user's or the connection's status has been reported.
    virtual void OnPresenceText() {}

    // A status has been reported for a call that has no record.
    virtual void OnUnknownCall(unsigned /*nCallID*/) {}

private:
    void TrackHeldKey(unsigned uMsg, WPARAM wParam, LPARAM lParam);
    void OnSkypeTextMessage(const char* szText, LPARAM lRecord);
    void OnNewCall(_CallInfo& call);
    void OnCallStaChange(unsigned nCallID);

    PhoneHost& m_Host;
    VoipControl m_Voip;
    bool m_bFunctionKeyHeld = false;
    unsigned m_nKeyReleases = 0;
};

}  // namespace velbrin
