#pragma once

#include "logic/dot/dot_phone.h"

namespace velbrin {

// The V72 cordless handset, with its base and its hands-free speaker.
class V72_Phone final : public DotPhone {
public:
    explicit V72_Phone(PhoneHost& host) : DotPhone(host), m_bSpeaker(host.Settings().bPhoneAsSpeaker != 0) {}

    void _AfterPhoneOpen() override;
    void _BeforePhoneClose() override;

    // Right after opening, the base tells where the handset is, though nobody has moved it.
    bool HasJustOpened() const;

    void LightUp() const;

    // Sets m_bSpeaker, and the speaker with it.
    void SetSpeaker(bool bOn);

    // The screens keep these two up to date.
    bool m_bDocked = false;  // the handset sits in its base
    bool m_bSpeaker;         // whether the speaker is meant to be on between calls

private:
    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override;
    void ShowCall(_CallInfo& call) override;
    void ShowError(CallError error) override;

    void OpenDialScreen(const DialText& text, bool bTyped) override;
    void OpenSendCallScreen(const char* szTarget) override;
    void OpenCallList() override;
    void OpenCallDetail(const char* szPartner) override;
    void OpenContactList() override;
    void OpenContactDetail(const _ContactInfo& contact) override;
    void OpenVolumeScreen() override;
    void OpenRingSelection() override;

    double m_dOpenTime = 0;
};

}  // namespace velbrin
