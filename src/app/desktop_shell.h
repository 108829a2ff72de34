// The program as the desktop sees it: its resources, the coming and going of its window, and the request to
// quit. All of this is for the main thread.
#pragma once

#include "platform/desktop.h"
#include "platform/run_loop.h"

namespace velbrin {

enum class AppEvent { WindowClosed, Shown, Quit };

// Has no effect before DesktopShell::InstallEventHandler, or after the first Quit.
void RaiseAppEvent(AppEvent event);

// One at a time. The program path must be set, and a Service<SoundDevices> in place.
class DesktopShell {
public:
    // Loads the resources and shows the window. Stops the program when it cannot.
    DesktopShell(std::unique_ptr<Desktop> pDesktop, RunLoop& loop);
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;
    ~DesktopShell();

    void InstallEventHandler();
    void MyAppEventHandler(AppEvent event);

private:
    std::unique_ptr<Picture> GetImageFromFile(const char* szName);

    RunLoop& m_Loop;
    std::unique_ptr<Desktop> m_pDesktop;

    // The lines of the failed checks show these names.
    std::unique_ptr<Picture> bkImage;
    std::unique_ptr<InterfaceFile> nibRef;
    std::unique_ptr<Window> mainWindow;  // null while it is closed
};

}  // namespace velbrin
