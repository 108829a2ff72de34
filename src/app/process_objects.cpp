// The process-wide objects of every layer, in the order of their construction. They are destroyed in the
// reverse order, after main has seen every thread end.
#include "app/velbrin.h"
#include "app/velbrin_window.h"
#include "device/device_manager.h"
#include "foundation/app_module.h"
#include "foundation/atom_helper.h"
#include "foundation/message_thread.h"
#include "foundation/timer_id_helper.h"
#include "foundation/trace.h"
#include "voip/skype_api.h"

namespace velbrin {

uCCritSecList<SkypeCommand> myCmdList;
DeviceManger _DeviceManager;
uCTraceHelper _TraceHelper;
uCATOMHelper _ATOMHelper;
uCThreadHelper _ThreadHelper;
uCWindowHelper _WindowHelper;
uCAppModule _Module;
CTimerIDHelper _TimerIDHelper;
VelbrinWindow _VelbrinWindow;
VelbrinThread _VelbrinThread;
USBDeviceThread _USBDeviceThread;

}  // namespace velbrin
