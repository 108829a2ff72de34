#pragma once

#include "foundation/message_window.h"

namespace velbrin {

// A device as its manager sees it: a window on the device thread that takes the device commands.
class _BasePhone : public uCWindow {
public:
    // Finds the hardware and creates the window; events go to the owner. A failure leaves nothing open.
    virtual bool OpenDevice(uCWindow* pOwner) = 0;

    // For an open device. Afterwards it can be deleted.
    virtual void CloseDevice() = 0;

protected:
    uCWindow* m_pOwner = nullptr;
};

}  // namespace velbrin
