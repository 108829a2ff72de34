#include "app/velbrin.h"

#include "app/velbrin_window.h"
#include "foundation/check.h"
#include "foundation/trace.h"

namespace velbrin {

bool VelbrinThread::_AtThreadBegin()
{
    return _VelbrinWindow.CreateMsgWindow("_Velbrin Window");
}

void VelbrinThread::_AtThreadEnd()
{
    const _TraceStack trace("VelbrinThread::_AtThreadEnd");
}

bool InstallVelbrin()
{
    return _VelbrinThread.Start();
}

void UninstallVelbrin()
{
    const _TraceStack trace("UninstallVelbrin");
    _VelbrinThread.Stop(_VelbrinWindow);
    _VelbrinWindow.Shutdown();
}

void RunVelbrin(RunLoop& loop)
{
    loop.AddTimer(SKYPE_REQUEST_TICK, TimerFiredCallback);
    VELBRIN_CHECK(InstallVelbrin());
    g_bSkypeAvaliable = true;
    loop.Run();
    UninstallVelbrin();
}

}  // namespace velbrin
