// The search for the handset's audio function among the machine's sound devices, for the main thread.
// A Service<SoundDevices> must be in place.
#pragma once

#include "app/os_status.h"
#include "platform/sound_devices.h"

namespace velbrin {

// The place of the handset in the list of outputs, counting from 1; 0 when the last search did not find it.
extern int OutAudioID;

// The handset's input, from a search that opened it until the caller resets it.
extern std::unique_ptr<SoundInput> InAudioID;

// Returns OutAudioID, which a machine without any output leaves as it was.
int FindOutPutAudioDevice();

// noErr when the handset's input was opened.
OSStatus FindInPutAudioDevice();

}  // namespace velbrin
