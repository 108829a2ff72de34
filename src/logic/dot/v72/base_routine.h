#pragma once

#include "logic/dot/v72/v72_phone.h"

namespace velbrin {

// Makes a V72 screen of an M57 screen: every key press lights the display, and the hands-free key and the
// base get handlers.
template <class Screen>
class _DotV_BaseRoutine : public Screen {
public:
    template <class... Arguments>
    explicit _DotV_BaseRoutine(V72_Phone& phone, Arguments&&... arguments)
        : Screen(phone, std::forward<Arguments>(arguments)...), m_V72(phone)
    {
    }

protected:
    virtual void On_HandFreeEvent(int& bHandled) { bHandled = 0; }

    // The handset was put on its base or lifted; the phone's m_bDocked says which.
    virtual void On_DockEvent(int& bHandled) { bHandled = 0; }

    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override
    {
        const bool bPress = IsKeyEvent(uMsg) && lParam != KEY_RELEASED;
        if (bPress || uMsg == WM_DEVICE_DOCK)
            m_V72.LightUp();

        if (uMsg == WM_DEVICE_DOCK) {
            m_V72.m_bDocked = wParam != 0;
            if (!m_V72.HasJustOpened())
                On_DockEvent(bHandled);
        } else if (uMsg != WM_DEVICE_HANDFREE_KEY) {
            Screen::OnDeviceMessage(uMsg, wParam, lParam, bHandled);
        } else if (bPress) {
            On_HandFreeEvent(bHandled);
        }
    }

    V72_Phone& m_V72;
};

// The same for a short-lived screen, which closes and leaves those two events to the screen below.
template <class Screen>
class _DotV_YieldingRoutine : public _DotV_BaseRoutine<Screen> {
public:
    using _DotV_BaseRoutine<Screen>::_DotV_BaseRoutine;

private:
    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override
    {
        if (uMsg == WM_DEVICE_HANDFREE_KEY || uMsg == WM_DEVICE_DOCK) {
            this->FreeRoutine(true);
            this->m_Phone.SendMessage(uMsg, wParam, lParam);
        } else {
            _DotV_BaseRoutine<Screen>::OnDeviceMessage(uMsg, wParam, lParam, bHandled);
        }
    }
};

}  // namespace velbrin
