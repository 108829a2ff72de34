#pragma once

#include "app/config_manger.h"
#include "app/phone_manger.h"
#include "voip/skype_manger.h"

namespace velbrin {

// The main message window, on the application thread. It joins the phone manager, the VoIP state and the
// settings, and offers each message to the first of them, with its phone logic, before the second.
class VelbrinWindow : public uCWindow,
                      private PhoneHost,
                      public PhoneManger,
                      public SkypeManger,
                      public ConfigManger {
public:
    VelbrinWindow();

    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    void OnCreate();
    void OnDestroy();
    void OnClose();

    void OnSkypeLost() override;
    void OnRecordsExpire() override;

    void QueueCommand(const char* szCommand) override;
    const SkypeState& VoipState() const override { return *this; }
    SkypeWindows& ClientWindow() override { return *this; }
    PhoneSettings& Settings() override { return *this; }
    void WriteBackSettings() override { WriteBack(); }
    int GetSpeakerVolume() const override { return GetPhoneSPKVolume(); }
    void SetSpeakerVolume(int nVolume) override { SetPhoneSPKVolume(nVolume); }
};

extern VelbrinWindow _VelbrinWindow;

}  // namespace velbrin
