#include "app/desktop_shell.h"
#include "app/login_items.h"
#include "app/velbrin.h"
#include "device/usb_finder.h"
#include "foundation/app_module.h"
#include "foundation/check.h"
#include "foundation/service.h"
#include "platform/single_instance.h"
#include "platform/skype_link.h"
#include "platform/sound_devices.h"
#include "platform/usb.h"

int main(int argc, char* argv[])
{
    using namespace velbrin;

    _Module.SetProgramPath(argc > 0 ? argv[0] : "");

    const SingleInstance instance("velbrin", _Module.GetPathOf("."), [] { RaiseAppEvent(AppEvent::Shown); });
    if (!instance.IsFirst())
        return 0;

    const auto pLoop = CreateMainRunLoop([] { RaiseAppEvent(AppEvent::Quit); });
    const auto pUsbBus = CreateSystemUsbBus();
    const auto pSkypeLink = CreateSessionBusLink();
    const auto pSoundDevices = CreateSystemSoundDevices(PHONE_VENDOR_ID, PHONE_PRODUCT_ID);
    const Service usb(*pUsbBus);
    const Service skype(*pSkypeLink);
    const Service sound(*pSoundDevices);

    DesktopShell shell(CreateGtkDesktop(), *pLoop);
    strCurrentpath = BundlePathOf(_Module.GetProgramPath());
    const OSStatus err = SetAutoStartUp();
    VELBRIN_CHECK(err == noErr);
    shell.InstallEventHandler();

    RunVelbrin(*pLoop);
    return 0;
}
