#pragma once

#include "voip/records.h"
#include "voip/skype_windows.h"

namespace velbrin {

// The [Device] section of "Custom.ini". Each field has the name of its key; a flag is set when it is not 0.
struct PhoneSettings {
    unsigned iRingIndex = 0;
    unsigned bDialPopupSkype = 0;  // bring the client's window forward for dialling
    unsigned bRefuseSkypeWhenSkypeTalking = 0;
    unsigned bPhoneAsSpeaker = 0;  // the idle K19 or V72 serves as a loudspeaker
    unsigned bQ50InOutAsContacts = 0;

    unsigned bBoxDefaultPSTN = 0;
    unsigned bRefusePSTNWhenSkypeTalking = 0;
    unsigned bRefuseSkypeWhenPSTNTalking = 0;
    _chTString<char> szBoxTurnCommand;  // with its line end, when it comes from the file

    unsigned bV72AutoSelectChannelAddress = 0;
    unsigned nV72MinChannelAddress = 0;
    unsigned nV72MaxChannelAddress = 0;
    unsigned bV72ShowTalkingTime = 0;

    // Nothing acts on these.
    unsigned nV72FixedChannelAddress = 0;
    unsigned iBoxOutputCIDType = 0;
    unsigned bBoxSpreadWhenReceiveDTMF = 0;
    unsigned bPlaySkypeRingToDevice = 0;
};

// All that a phone needs of the main message window. For the application thread.
class PhoneHost {
public:
    virtual ~PhoneHost() = default;

    // Queues a command for the VoIP client. Its effect, if any, comes back as a notification.
    virtual void QueueCommand(const char* szCommand) = 0;
    virtual const SkypeState& VoipState() const = 0;
    virtual SkypeWindows& ClientWindow() = 0;

    // A phone may change the settings, and then has them written back.
    virtual PhoneSettings& Settings() = 0;
    virtual void WriteBackSettings() = 0;

    // 0 to 100. What is read is the stored value, which a hand-edited file may have outside that range.
    virtual int GetSpeakerVolume() const = 0;
    virtual void SetSpeakerVolume(int nVolume) = 0;
};

}  // namespace velbrin
