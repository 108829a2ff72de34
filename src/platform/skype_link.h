// The VoIP client's public API. A Service<SkypeLink> provides it: the session bus, or a simulation.
// Everything here happens on the main thread; no call blocks, and callbacks come later, from its run loop.
#pragma once

#include <memory>

namespace velbrin {

inline constexpr unsigned SKYPE_ATTACH_REFUSED = 0;
inline constexpr unsigned SKYPE_ATTACH_OK = 1;

struct SkypeDelegate {
    const char* szApplicationName = nullptr;

    // Answers and unasked texts alike, as UTF-8, in the client's order, and only while attached.
    void (*NotificationReceived)(const char* szText) = nullptr;
    void (*AttachResponse)(unsigned nCode) = nullptr;

    // The client started or quit. From the first SetSkypeDelegate on these come whether attached or not.
    void (*BecameAvailable)() = nullptr;
    void (*BecameUnavailable)() = nullptr;
};

class SkypeLink {
public:
    virtual ~SkypeLink() = default;

    virtual void SetSkypeDelegate(const SkypeDelegate& delegate) = 0;

    // The client may ask its user first, so AttachResponse can take long.
    virtual void ConnectToSkype() = 0;

    // The text is valid UTF-8.
    virtual void SendSkypeCommand(const char* szCommand) = 0;
    virtual void DisconnectFromSkype() = 0;
};

// Without a bus or without a client it simply never attaches.
std::unique_ptr<SkypeLink> CreateSessionBusLink();

}  // namespace velbrin
