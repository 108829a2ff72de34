#pragma once

#include "tests/support/private_bus.h"

#include <gmock/gmock.h>

namespace velbrin::test {

// A user's session of the test's own: display, bus and home folder. There is no window manager.
class DesktopSession : public testing::Test {
protected:
    using Words = ChildProcess::Words;

    DesktopSession();

    ChildProcess Start(const Words& command) const { return ChildProcess(command, m_Settings); }

    // Runs a command that must succeed, and returns its output.
    std::string Run(const Words& command) const;

    // The id of the program's window; empty while none is on the screen.
    std::string FindWindow() const;
    std::string AwaitWindow() const;

    // Pointer and key events, as xdotool's commands.
    void Do(const std::string& commands) const;

    // Puts the pointer at a place in the window's picture, and gives the window the keyboard.
    void PointAt(int x, int y) const;

    // Opens the menu and presses an item's key. Returns when the menu has closed again.
    void ChooseFromMenu(char key) const;

    // What a window manager does for its close button. Returns when the window is gone.
    void CloseWindow() const;

    sim::ScratchFolder home;
    PrivateBus bus;

private:
    ChildProcess m_Server;
    std::string m_Display;
    Words m_Settings;
};

}  // namespace velbrin::test
