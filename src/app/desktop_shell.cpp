#include "app/desktop_shell.h"

#include "app/main_window.h"
#include "foundation/app_module.h"
#include "foundation/check.h"

namespace velbrin {
namespace {

DesktopShell* eventHandlerRef = nullptr;

}  // namespace

void RaiseAppEvent(AppEvent event)
{
    if (eventHandlerRef)
        eventHandlerRef->MyAppEventHandler(event);
}

DesktopShell::DesktopShell(std::unique_ptr<Desktop> pDesktop, RunLoop& loop)
    : m_Loop(loop), m_pDesktop(std::move(pDesktop))
{
    bkImage = GetImageFromFile("bk.jpg");
    VELBRIN_CHECK(bkImage != NULL);  // NOLINT(modernize-use-nullptr)

    nibRef = m_pDesktop->LoadInterfaceFile(_Module.GetPathOf("main"));
    OSStatus err = StatusOf(nibRef != nullptr);
    VELBRIN_CHECK(err == noErr);

    err = StatusOf(nibRef->HasMenuBar("MenuBar"));
    VELBRIN_CHECK(err == noErr);

    mainWindow = CreateMyWindow(*nibRef, *bkImage);
    VELBRIN_CHECK(mainWindow != NULL);  // NOLINT(modernize-use-nullptr)
}

DesktopShell::~DesktopShell()
{
    eventHandlerRef = nullptr;
}

void DesktopShell::InstallEventHandler()
{
    eventHandlerRef = this;
}

void DesktopShell::MyAppEventHandler(AppEvent event)
{
    switch (event) {
    case AppEvent::Shown:
        if (mainWindow)
            mainWindow->Show();
        else
            mainWindow = CreateMyWindow(*nibRef, *bkImage);
        break;
    case AppEvent::Quit:
        eventHandlerRef = nullptr;
        m_Loop.Stop();
        break;
    case AppEvent::WindowClosed: mainWindow = nullptr; break;
    }
}

std::unique_ptr<Picture> DesktopShell::GetImageFromFile(const char* szName)
{
    return m_pDesktop->LoadJpeg(_Module.GetPathOf(szName));
}

}  // namespace velbrin
