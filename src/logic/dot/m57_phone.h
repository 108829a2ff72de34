#pragma once

#include "logic/dot/dot_phone.h"

namespace velbrin {

// The M57 desk handset.
class M57_Phone final : public DotPhone {
public:
    using DotPhone::DotPhone;

    void _AfterPhoneOpen() override;
    void _BeforePhoneClose() override;

private:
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
};

}  // namespace velbrin
