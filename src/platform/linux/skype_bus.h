// The VoIP client's public interface on the session bus:
//
//     program -> client   com.Skype.API          /com/Skype          Invoke(s command) -> s answer
//     client -> program   com.Skype.API.Client   /com/Skype/Client   Notify(s text)
//
// The command "NAME <application>" asks for access, and the answer "OK" grants it.
#pragma once

#include "platform/linux/glib_pointer.h"

#include <gio/gio.h>

namespace velbrin {

inline constexpr const char* SKYPE_BUS_NAME = "com.Skype.API";

// A method that takes one text.
struct BusMethod {
    const char* szPath;
    const char* szInterface;
    const char* szName;
    bool bAnswers;  // with one text
};

inline constexpr BusMethod SKYPE_INVOKE{"/com/Skype", "com.Skype.API", "Invoke", true};
inline constexpr BusMethod SKYPE_NOTIFY{"/com/Skype/Client", "com.Skype.API.Client", "Notify", false};

// The call never starts its destination.
GObjectPointer<GDBusMessage> NewBusCall(const char* szDestination, const BusMethod& method,
                                        const char* szText);

// Null unless the arguments are exactly one text.
const char* TextIn(GDBusMessage* pMessage);

// The handler gets well-formed calls only, and owes each an answer. Returns the id of the registration.
unsigned ServeBusMethod(GDBusConnection* pBus, const BusMethod& method, GDBusInterfaceMethodCallFunc handler,
                        void* pData);

}  // namespace velbrin
