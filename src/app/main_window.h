// The desktop window: a picture with the handset's two volume sliders. All of this is for the main thread.
#pragma once

#include "app/os_status.h"
#include "platform/desktop.h"

namespace velbrin {

// Builds and shows the window, with its sliders at the stored volumes. Stops the program when it cannot.
std::unique_ptr<Window> CreateMyWindow(InterfaceFile& nibRef, const Picture& bkImage);

// Takes "conn", "disc" and "send"; eventNotHandledErr for any other command.
OSStatus WindowCommandHandler(std::string_view command);

// The speaker's and the microphone's. They set the volume only if the handset's audio function is found.
void OutSliderEventHandle(Slider& slider);
void InSliderEventHandle(Slider& slider);

}  // namespace velbrin
