/*
 * Moves settings between "Custom.ini" and memory. A table ties each number under "Device" to a
 * field and a default, so loading and writing back are loops over the same rows. Each operation
 * constructs a SettingsFile, which holds the one file lock for as long as it exists.
 */
#include "app/config_manger.h"

#include "foundation/app_module.h"
#include "foundation/ini_file.h"

namespace velbrin {
namespace {

constexpr const char* DEVICE = "Device";
constexpr const char* AUDIO = "Audio";

// Both kinds are loaded; WriteBack passes over the ReadOnly ones, so a change to them in memory
// never reaches the file through it.
enum class Access { ReadOnly, WrittenBack };

struct DeviceKey {
    const char* szName;
    // A pointer to a member lets the loops reach a different field for each row through
    // this->*key.pField.
    unsigned PhoneSettings::*pField;
    unsigned nDefault;
    Access access;
};

// In the order in which they are written.
constexpr DeviceKey DEVICE_KEYS[] = {
    {"iRingIndex", &PhoneSettings::iRingIndex, 0, Access::WrittenBack},
    {"bBoxDefaultPSTN", &PhoneSettings::bBoxDefaultPSTN, 0, Access::WrittenBack},
    {"bDialPopupSkype", &PhoneSettings::bDialPopupSkype, 1, Access::WrittenBack},
    {"bV72AutoSelectChannelAddress", &PhoneSettings::bV72AutoSelectChannelAddress, 1, Access::WrittenBack},
    {"nV72FixedChannelAddress", &PhoneSettings::nV72FixedChannelAddress, 0, Access::WrittenBack},
    {"iBoxOutputCIDType", &PhoneSettings::iBoxOutputCIDType, 1, Access::WrittenBack},
    {"bRefusePSTNWhenSkypeTalking", &PhoneSettings::bRefusePSTNWhenSkypeTalking, 1, Access::WrittenBack},
    {"bRefuseSkypeWhenPSTNTalking", &PhoneSettings::bRefuseSkypeWhenPSTNTalking, 1, Access::ReadOnly},
    {"bRefuseSkypeWhenSkypeTalking", &PhoneSettings::bRefuseSkypeWhenSkypeTalking, 0, Access::WrittenBack},
    {"bQ50InOutAsContacts", &PhoneSettings::bQ50InOutAsContacts, 1, Access::ReadOnly},
    {"bPhoneAsSpeaker", &PhoneSettings::bPhoneAsSpeaker, 0, Access::WrittenBack},
    {"bBoxSpreadWhenReceiveDTMF", &PhoneSettings::bBoxSpreadWhenReceiveDTMF, 1, Access::ReadOnly},
    {"bPlaySkypeRingToDevice", &PhoneSettings::bPlaySkypeRingToDevice, 1, Access::WrittenBack},
    {"nV72MinChannelAddress", &PhoneSettings::nV72MinChannelAddress, 0, Access::ReadOnly},
    {"nV72MaxChannelAddress", &PhoneSettings::nV72MaxChannelAddress, 83, Access::ReadOnly},
    {"bV72ShowTalkingTime", &PhoneSettings::bV72ShowTalkingTime, 0, Access::ReadOnly},
};

// Shared by ConfigManger and AudioSetting, since both work on the same file.
constinit xCritSecLock g_FileLock;

// The file as it is now, with the lock held.
class SettingsFile : private std::scoped_lock<xCritSecLock>, public chIniFile<256> {
public:
    // Bases are constructed in order and destroyed in reverse, so the lock is taken before the
    // file is opened and released only after the file object has gone. Swapping the two bases
    // would break that.
    SettingsFile() : scoped_lock(g_FileLock), chIniFile(_Module.GetPathOf("Custom.ini")) {}
};

}  // namespace

void ConfigManger::LoadConfig()
{
    // One object serves the whole loop, so no other SettingsFile can change the file between two
    // keys.
    SettingsFile file;
    for (const DeviceKey& key : DEVICE_KEYS)
        this->*key.pField = file.GetUINTValue(DEVICE, key.szName, key.nDefault);
    // This text has no row in the table, so WriteBack does not write it.
    szBoxTurnCommand = file.GetTextValue(DEVICE, "szBoxTurnCommand", "*");
}

void ConfigManger::WriteBack() const
{
    SettingsFile file;
    for (const DeviceKey& key : DEVICE_KEYS) {
        if (key.access == Access::WrittenBack)
            file.SetUINTValue(DEVICE, key.szName, this->*key.pField);
    }
}

int AudioSetting::Read() const
{
    // The temporary, and with it the lock, lasts until the end of the statement, which covers the
    // whole access.
    return static_cast<int>(SettingsFile().GetUINTValue(AUDIO, szKey, nDefault));
}

void AudioSetting::Write(int nVolume) const
{
    SettingsFile().SetUINTValue(AUDIO, szKey, nVolume);
}

}  // namespace velbrin
