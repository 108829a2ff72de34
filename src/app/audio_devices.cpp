/*
 * Looks for the handset by name among the sound devices and leaves the result in two globals, the
 * place of its output and its opened input.
 */
#include "app/audio_devices.h"

#include "foundation/service.h"

#include <algorithm>
#include <cerrno>

namespace velbrin {

int OutAudioID = 0;
std::unique_ptr<SoundInput> InAudioID;

namespace {

SoundDevices& Devices()
{
    return *Service<SoundDevices>::Provider();
}

bool IsHandset(const std::string& strName)
{
    return strName.find(HANDSET_SOUND_DEVICE) != std::string::npos;
}

}  // namespace

int FindOutPutAudioDevice()
{
    const std::vector<std::string> outputs = Devices().ListOutputs();
    if (!outputs.empty()) {
        const auto handset = std::find_if(outputs.begin(), outputs.end(), IsHandset);
        // Places count from 1 so that 0 can mean not found: a handset second in the list gives 2.
        OutAudioID = handset == outputs.end() ? 0 : static_cast<int>(handset - outputs.begin()) + 1;
    }
    return OutAudioID;
}

OSStatus FindInPutAudioDevice()
{
    const std::vector<std::string> inputs = Devices().ListInputs();
    const auto handset = std::find_if(inputs.begin(), inputs.end(), IsHandset);
    if (handset == inputs.end())
        return ENODEV;
    // A failed opening also replaces the earlier input. It gives EIO, a missing handset ENODEV.
    InAudioID = Devices().OpenInput(*handset);
    return InAudioID ? noErr : EIO;
}

}  // namespace velbrin
