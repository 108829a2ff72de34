// Starts and stops the program's core: everything but the desktop window.
#pragma once

#include "foundation/message_thread.h"
#include "platform/run_loop.h"

namespace velbrin {

// The application thread, which runs the main message window and the phone logic.
class VelbrinThread : public uCThread {
    bool _AtThreadBegin() override;
    void _AtThreadEnd() override;
};

extern VelbrinThread _VelbrinThread;

// Returns once the application thread's loop runs; by then the settings are loaded and the USB device
// thread and the VoIP thread run too. False when the thread cannot be created.
bool InstallVelbrin();

// Closes the phone and returns once all those threads have ended.
void UninstallVelbrin();

// Runs the core, with the calling thread as its main thread, until the loop is stopped. The program path
// must be set, and a Service<UsbBus> and a Service<SkypeLink> in place.
void RunVelbrin(RunLoop& loop);

}  // namespace velbrin
