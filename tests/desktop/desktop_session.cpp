/*
 * Gives a desktop test its own X server and works the program's window from outside, mostly
 * through xdotool processes. The constructor starts the server, learns its display and collects
 * the environment that Start passes to child processes. Window changes happen in another process,
 * so the helpers poll for the result before they return or send further input.
 */
#include "tests/desktop/desktop_session.h"

#include "tests/support/wait.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <X11/Xlib.h>

namespace velbrin::test {
namespace {

constexpr int PICTURE_HEIGHT = 150;

}  // namespace

// The server picks a free display and prints its number. It listens on an abstract socket only, which leaves
// no file behind.
DesktopSession::DesktopSession()
    : m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-noreset", "-nolisten", "unix"})
{
    // Lines that do not begin with a digit are skipped. If the output ends first, the failure is
    // recorded and the display becomes ":none", since a constructor cannot leave by ASSERT.
    std::optional<std::string> line;
    do {
        line = m_Server.ReadLine();
    } while (line && (line->empty() || !std::isdigit(line->front())));
    EXPECT_TRUE(line) << "Xvfb did not start";
    m_Display = ":" + line.value_or("none");

    // On a busy machine any press may last long, which would put a slider into its fine mode.
    home.Write("gtk-3.0/settings.ini", "[Settings]\ngtk-long-press-time=600000\n");
    // The five folder variables share one home, so GTK finds the settings.ini written above and
    // the tests find the autostart folder directly under it.
    m_Settings = {"DISPLAY=" + m_Display, "GDK_BACKEND=x11", "GTK_THEME=Adwaita", "NO_AT_BRIDGE=1",
                  "LC_ALL=C.UTF-8"};
    for (const char* szFolder :
         {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        m_Settings.push_back(szFolder + ("=" + home.Path().string()));
}

std::string DesktopSession::Run(const Words& command) const
{
    ChildProcess process = Start(command);
    // The output is drained before the wait, because a child that fills its pipe would otherwise
    // never exit.
    std::string output = process.ReadToEnd();
    EXPECT_EQ(process.Wait(), 0) << command[0] << ": " << output;
    return output;
}

std::string DesktopSession::FindWindow() const
{
    // Uses Start, not Run, since finding no window is an ordinary answer here and not a failed
    // command.
    const std::string line =
        Start({"xdotool", "search", "--onlyvisible", "--name", "^Velbrin$"}).ReadLine().value_or("");
    return !line.empty() && std::isdigit(line.front()) ? line : "";
}

std::string DesktopSession::AwaitWindow() const
{
    std::string window;
    EXPECT_TRUE(WaitUntil([&] { return !(window = FindWindow()).empty(); }));
    return window;
}

void DesktopSession::Do(const std::string& commands) const
{
    // Splits at white space, so an argument cannot contain a space. Several xdotool commands may
    // follow each other in one string.
    std::istringstream words("xdotool " + commands);
    Run({std::istream_iterator<std::string>(words), {}});
}

void DesktopSession::PointAt(int x, int y) const
{
    const std::string window = AwaitWindow();
    const std::string geometry = Run({"xdotool", "getwindowgeometry", "--shell", window});
    // The picture fills the bottom 150 pixels and the menu bar takes the rest. In a window 175
    // high the bar is 25, so y = 76 becomes 101.
    const int nMenuBar = std::stoi(geometry.substr(geometry.find("HEIGHT=") + 7)) - PICTURE_HEIGHT;
    Do("windowfocus " + window + " mousemove --window " + window + " " + std::to_string(x) + " " +
       std::to_string(nMenuBar + y));
}

// Keys that are typed ahead while the menu holds the keyboard would be lost with the menu.
void DesktopSession::ChooseFromMenu(char key) const
{
    // The open menu is a second window of the same class, so the count goes from 1 to 2 and back.
    // The program's window must already have the keyboard, for instance from PointAt.
    const auto awaitWindows = [this](int nCount) {
        return WaitUntil([&] {
            const std::string ids =
                Start({"xdotool", "search", "--onlyvisible", "--class", "^Velbrin"}).ReadToEnd();
            return std::count(ids.begin(), ids.end(), '\n') == nCount;
        });
    };
    Do("key alt+v");
    ASSERT_TRUE(awaitWindows(2));
    Do(std::string("key ") + key);
    ASSERT_TRUE(awaitWindows(1));
}

void DesktopSession::CloseWindow() const
{
    Display* pDisplay = XOpenDisplay(m_Display.c_str());
    ASSERT_TRUE(pDisplay);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = std::stoul(AwaitWindow());
    request.xclient.message_type = XInternAtom(pDisplay, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    // With format 32 the message is read from data.l, whose first element names the protocol.
    // XCloseDisplay sends what is still queued, so no separate flush is needed.
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(pDisplay, "WM_DELETE_WINDOW", False));
    XSendEvent(pDisplay, request.xclient.window, False, NoEventMask, &request);
    XCloseDisplay(pDisplay);
    ASSERT_TRUE(WaitUntil([&] { return FindWindow().empty(); }));
}

}  // namespace velbrin::test
