#pragma once

#include "platform/desktop.h"
#include "platform/linux/glib_pointer.h"

#include <gtk/gtk.h>

namespace velbrin {

struct PixbufPicture : Picture {
    GObjectPointer<GdkPixbuf> pPixbuf;
};

// Takes over a window that the builder has made. Its content area is the GtkFixed "Content", and the
// handler named for a menu item's signal is the item's command. Null when there is no such window.
std::unique_ptr<Window> AdoptWindow(GtkBuilder* pBuilder, const char* szName);

}  // namespace velbrin
