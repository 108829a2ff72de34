// "Custom.ini", beside the executable. Every access holds one process-wide lock, and every writer changes
// the file as it is at that moment, so that none undoes another's change.
#pragma once

#include "logic/phone_host.h"

namespace velbrin {

// The [Device] section, read once and kept. For the application thread.
class ConfigManger : public PhoneSettings {
public:
    // A missing file or key gives the default.
    void LoadConfig();

    // Stores the ten settings that are kept in the file; the others are the user's alone to write.
    void WriteBack() const;
};

// A key of the [Audio] section, which is read from the file at each use. For any thread.
struct AudioSetting {
    int Read() const;
    void Write(int nVolume) const;

    const char* szKey;
    int nDefault;
};

inline constexpr AudioSetting SPK_VOLUME{"SPKVolume", 50};
inline constexpr AudioSetting MIC_VOLUME{"MICVolume", 100};

}  // namespace velbrin
