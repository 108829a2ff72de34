#pragma once

#include "logic/framework/routine_phone.h"

namespace velbrin {

// The L93 gateway box: relays that connect an ordinary telephone to the PSTN line or to the computer.
//
// A state sets the relays when it gains the focus. While the telephone is busy on the line, a PSTN state has
// the focus and keeps it, so nothing that the client does can move them.
class L93_Phone : public RoutinePhone {
public:
    using RoutinePhone::RoutinePhone;

    void _AfterPhoneOpen() override;
    void _BeforePhoneClose() override;

    // For a call. Towards the line it first sleeps, for up to 1.1 s; towards VoIP the box may start to
    // refuse calls on the line.
    void TurnToPSTN(bool bPSTN);

    // At once, and with calls on the line allowed.
    void ResetToPSTN(bool bPSTN);

    // Pushes the state that fits the call's status.
    void ShowCall(_CallInfo& call) override;

    // Whether somebody is listening to a VoIP side on which no call is left.
    bool IsListeningToNothing();

    bool m_bOffhook = false;
    bool m_bOnPSTN = false;
    bool m_bPSTNBusy = false;  // dialling, ringing or talking on the line

private:
    void ShowError(CallError error) override;
    bool RefusesRingingCall() override;
    void CloseVoipRoutines() override;
    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override;

    void EndVoipDialling();
    void SetRelays(bool bPSTN);
    void RefusePSTN(bool bRefuse) { Control(CMD_DEV_BOX_REFUSE_PSTN, bRefuse); }
};

}  // namespace velbrin
