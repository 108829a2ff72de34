// The machine's sound devices, by name. A Service<SoundDevices> provides them: ALSA, or a simulation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velbrin {

// The name under which the handset's audio function is listed.
inline constexpr const char* HANDSET_SOUND_DEVICE = "USB Audio Device";

// An open input device; destroying it closes the device. It takes nothing away from a call in progress.
class SoundInput {
public:
    virtual ~SoundInput() = default;
};

class SoundDevices {
public:
    virtual ~SoundDevices() = default;

    virtual std::vector<std::string> ListOutputs() = 0;
    virtual std::vector<std::string> ListInputs() = 0;

    // Null on failure.
    virtual std::unique_ptr<SoundInput> OpenInput(const std::string& strName) = 0;
};

// Linux names a USB card after its product string, so the handset's card is known by its USB ids.
std::unique_ptr<SoundDevices> CreateSystemSoundDevices(std::uint16_t wHandsetVendor,
                                                       std::uint16_t wHandsetProduct);

}  // namespace velbrin
