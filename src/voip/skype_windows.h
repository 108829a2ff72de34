#pragma once

#include "voip/skype_api.h"

namespace velbrin {

// The client's own window, which a phone brings forward for dialling and sends back afterwards.
class SkypeWindows {
public:
    SkypeWindows(uCWindow& window, xSkypeAPI& api) : m_Host(window), m_API(api) {}

    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam);

    // Starts the delay afresh when one is already running.
    void MinimizeAfter(unsigned nDelay);
    void CancelMinimize();
    void MinimizeNow();

    // The text for the client's dial field. Its API has no way to set that, so this has no effect.
    void SetSkypeDialText(const char* /*szText*/) {}

    bool m_bDialMode = false;  // the window has been brought forward and not yet sent back

private:
    uCWindow& m_Host;
    xSkypeAPI& m_API;
};

}  // namespace velbrin
