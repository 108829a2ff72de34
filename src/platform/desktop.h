// What the program needs of a window system. Everything here happens on the main thread, and the callbacks
// come from the loop of CreateMainRunLoop.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace velbrin {

// In a window's content area, below its menu bar.
struct ControlRect {
    int nTop;
    int nLeft;
    int nBottom;
    int nRight;
};

class Picture {
public:
    virtual ~Picture() = default;
};

// A horizontal slider over the whole numbers from 0 to its maximum.
class Slider {
public:
    virtual ~Slider() = default;

    virtual int GetValue() const = 0;

    // A value outside the range gives the nearer end.
    virtual void SetValue(int nValue) = 0;

    // Called at every change of the value from now on, also in the middle of a drag.
    virtual void SetAction(std::function<void(Slider&)> action) = 0;
};

// Destroying it takes it off the screen. Its handlers may do that.
class Window {
public:
    virtual ~Window() = default;

    // Fills the content area. Controls created afterwards lie on top.
    virtual void SetBackground(const Picture& picture) = 0;

    // The window owns the slider. The name is the one a screen reader speaks.
    virtual Slider& CreateSlider(const ControlRect& rect, int nMaximum, const char* szName) = 0;

    // Gets the command of each menu item that is chosen.
    virtual void SetCommandHandler(std::function<void(std::string_view)> handler) = 0;

    // Called when the user closes the window, which stays until it is destroyed.
    virtual void SetCloseHandler(std::function<void()> handler) = 0;

    // Also brings it to the front.
    virtual void Show() = 0;
};

// Describes windows and their menu bar, by name.
class InterfaceFile {
public:
    virtual ~InterfaceFile() = default;

    // A menu bar is a part of its window, and is built with it.
    virtual bool HasMenuBar(const char* szName) = 0;

    // A new, hidden window at each call; null when there is none of that name.
    virtual std::unique_ptr<Window> CreateWindow(const char* szName) = 0;
};

// Outlives all that it has handed out.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Null for a file that is missing or no JPEG picture.
    virtual std::unique_ptr<Picture> LoadJpeg(const char* szPath) = 0;

    // The path lacks the extension. Null, with the reason on standard error, for a file that is missing or
    // malformed, and without a display.
    virtual std::unique_ptr<InterfaceFile> LoadInterfaceFile(const char* szPath) = 0;
};

// In the library velbrin_gtk.
std::unique_ptr<Desktop> CreateGtkDesktop();

}  // namespace velbrin
