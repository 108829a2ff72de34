#include "logic/q50/base_routine.h"

namespace velbrin {

void _HP_BaseRoutine::OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled)
{
    if (uMsg == WM_DEVICE_FUNC_KEY && Settings().bQ50InOutAsContacts) {
        const auto key = static_cast<unsigned char>(wParam);
        if (key == KEY_IN || key == KEY_OUT)
            wParam = key == KEY_IN ? KEY_CONTACTS : KEY_CALLS;
    }
    SegmentRoutine::OnDeviceMessage(uMsg, wParam, lParam, bHandled);
}

}  // namespace velbrin
