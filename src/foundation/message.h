// Messages: their numbers, and what travels in their parameters.
#pragma once

#include <cstdint>

namespace velbrin {

// Wide enough for a pointer. A number in one keeps its 32-bit meaning: read it with NumberIn.
using WPARAM = std::uintptr_t;
using LPARAM = std::uintptr_t;
using LRESULT = std::intptr_t;

inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_CLOSE = 0x0010;     // destroys a window that does not handle it
inline constexpr unsigned WM_QUIT = 0x0012;      // has no window; ends the thread's loop
inline constexpr unsigned WM_COPYDATA = 0x004A;  // wParam: a text, valid during the call
inline constexpr unsigned WM_NCDESTROY = 0x0082;
inline constexpr unsigned WM_TIMER = 0x0113;  // wParam: the timer id
inline constexpr unsigned WM_DEVICECHANGE = 0x0219;

// The result of a send that found no receiver or ran out of time.
inline constexpr LRESULT SEND_FAILED = -1;

// The time-out that never expires.
inline constexpr std::uint32_t INFINITE = 0xFFFFFFFF;

template <class T>
std::uintptr_t ToParam(T* pObject)
{
    return reinterpret_cast<std::uintptr_t>(pObject);
}

// T is the very type that went into ToParam, not a base or a derived class of it.
template <class T>
T* PointerIn(std::uintptr_t param)
{
    return reinterpret_cast<T*>(param);
}

// -1 and 0xFFFFFFFF both give -1.
constexpr std::int32_t NumberIn(std::uintptr_t param)
{
    return static_cast<std::int32_t>(param);
}

}  // namespace velbrin
