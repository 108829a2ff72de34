#pragma once

#include "foundation/tstring.h"

#include <gio/gio.h>

namespace velbrin {

inline constexpr auto BUS_CLIENT = static_cast<GDBusConnectionFlags>(
    G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);

// Empty when there is no session bus. GIO's own search would then launch one.
_chTString<char> FindSessionBus();

}  // namespace velbrin
