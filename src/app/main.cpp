#include "app/velbrin.h"
#include "foundation/app_module.h"
#include "foundation/service.h"
#include "platform/skype_link.h"
#include "platform/usb.h"

int main(int argc, char* argv[])
{
    using namespace velbrin;

    _Module.SetProgramPath(argc > 0 ? argv[0] : "");

    const auto pLoop = CreateMainRunLoop();
    const auto pUsbBus = CreateSystemUsbBus();
    const auto pSkypeLink = CreateSessionBusLink();
    const Service usb(*pUsbBus);
    const Service skype(*pSkypeLink);
    RunVelbrin(*pLoop);
    return 0;
}
