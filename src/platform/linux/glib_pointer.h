// Owning pointers for what GLib hands out.
#pragma once

#include <memory>

#include <glib-object.h>

namespace velbrin {

template <auto release>
struct GLibDeleter {
    template <class T>
    void operator()(T* pObject) const
    {
        release(pObject);
    }
};

template <class T, auto release = g_free>
using GLibPointer = std::unique_ptr<T, GLibDeleter<release>>;

template <class T>
using GObjectPointer = GLibPointer<T, g_object_unref>;

}  // namespace velbrin
