/*
 * Turns lines of text into actions on the handset and the client, one at a time on the thread that
 * calls Run. ReadLine cuts the input into lines; Execute looks a line up in the table from
 * Commands, checks whether it should have arguments and calls its function. Commands pause by
 * waiting on m_Stop, so Stop cuts a pause short, after which ReadLine yields nothing more and Run
 * returns m_nStatus.
 */
#include "sim/console/console.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <utility>

#include <poll.h>
#include <unistd.h>

namespace velbrin::sim {
namespace {

// Milliseconds.
constexpr int KEY_TIME = 80;    // down, and then up again before the next
constexpr int HOOK_TIME = 200;  // long enough for every driver's poll to notice
constexpr int RING_BURST = 1000;
// The help text and the failure message of "expect" spell this out as 20 s, so they change with
// it.
constexpr int EXPECT_LIMIT = 20'000;
constexpr int POLL_TIME = 20;

std::string Trim(const std::string& text)
{
    // The \r goes with the blanks, so that scripts with \r\n line ends work too.
    const std::size_t nFirst = text.find_first_not_of(" \t\r");
    return nFirst == std::string::npos ? ""
                                       : text.substr(nFirst, text.find_last_not_of(" \t\r") - nFirst + 1);
}

// True even on failure: the reason has been printed, and false would make Execute add a usage
// line.
bool SayUnless(bool bDone, const char* szWhyNot)
{
    if (!bDone)
        std::fprintf(stderr, "%s\n", szWhyNot);
    return true;
}

}  // namespace

struct Console::Command {
    std::string_view name;
    // Empty for a command that takes no arguments, which Execute then enforces.
    const char* szArguments;
    const char* szHelp;
    bool (*Execute)(Console& console, const std::string& arguments);
};

std::span<const Console::Command> Console::Commands()
{
    using Text = const std::string&;
    // Static, because the returned span points into it.
    static constexpr Command COMMANDS[] = {
        {"press", "KEY...", "press and release keys", [](Console& c, Text keys) { return c.Press(keys); }},
        {"hold", "KEY MS", "hold a key down", [](Console& c, Text words) { return c.Hold(words); }},
        {"lift", "", "lift the handset off its hook or base",
         [](Console& c, Text) { return c.SetLifted(true); }},
        {"putdown", "", "put it back", [](Console& c, Text) { return c.SetLifted(false); }},
        {"pstn", "", "one burst of the telephone line's ring", [](Console& c, Text) { return c.RingLine(); }},
        {"unplug", "", "pull the USB cable", [](Console& c, Text) { return c.m_Rig.handset.Unplug(), true; }},
        {"plug", "", "plug it in again", [](Console& c, Text) { return c.m_Rig.handset.Plug(), true; }},
        {"incoming", "HANDLE", "somebody calls",
         [](Console& c, Text handle) { return c.m_Rig.client.Incoming(handle) != 0; }},
        {"accept", "", "the far end answers the newest call",
         [](Console& c, Text) { return SayUnless(c.m_Rig.client.Accept(), "there is no live call"); }},
        {"hangup", "", "the far end ends the newest call",
         [](Console& c, Text) { return SayUnless(c.m_Rig.client.HangUp(), "there is no live call"); }},
        {"notify", "TEXT", "the client sends this text",
         [](Console& c, Text text) { return c.m_Rig.client.Notify(text), true; }},
        {"client", "quit|start", "end or start the client",
         [](Console& c, Text verb) { return c.ControlClient(verb); }},
        {"wait", "MS", "let time pass", [](Console& c, Text time) { return c.Wait(time); }},
        {"expect", "TEXT", "wait for an output line with this text; exit 1 after 20 s",
         [](Console& c, Text text) { return c.Expect(text); }},
        {"help", "", "show this", [](Console& c, Text) { return c.Help(); }},
        {"quit", "", "shut down in order", [](Console& c, Text) { return c.Stop(), true; }},
    };
    return COMMANDS;
}

int Console::Run()
{
    while (const std::optional<std::string> line = ReadLine())
        Execute(Trim(*line));
    return m_nStatus;
}

// Polls, so that Stop is noticed while nobody types.
std::optional<std::string> Console::ReadLine()
{
    while (!m_Stop.IsSet()) {
        // With "lift\nwait 5\n" nEnd is 4: m_Input keeps "wait 5\n" and "lift" is returned.
        if (const std::size_t nEnd = m_Input.find('\n'); nEnd != std::string::npos)
            return std::exchange(m_Input, m_Input.substr(nEnd + 1)).substr(0, nEnd);

        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, POLL_TIME) <= 0)
            continue;
        std::array<char, 4096> buffer{};
        // At the end of the input, a last line without a line break is given one, so that it still
        // runs; the next read finds m_Input empty and ends the loop.
        if (const ssize_t nRead = read(STDIN_FILENO, buffer.data(), buffer.size()); nRead > 0)
            m_Input.append(buffer.data(), nRead);
        else if (m_Input.empty())
            break;
        else
            m_Input += '\n';
    }
    return {};
}

void Console::Execute(const std::string& line)
{
    if (line.empty() || line.starts_with('#'))
        return;
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    const std::string arguments = Trim(line.substr(name.size()));
    for (const Command& command : Commands()) {
        if (command.name != name)
            continue;
        // Arguments must be there exactly when the table names some: a bare "wait" and "lift now"
        // both get the usage line, and neither is executed.
        if (arguments.empty() != (*command.szArguments == '\0') || !command.Execute(*this, arguments))
            std::fprintf(stderr, "cannot do \"%s\"; usage: %s %s\n", line.c_str(), name.c_str(),
                         command.szArguments);
        return;
    }
    std::fprintf(stderr, "unknown command \"%s\"; \"help\" lists the commands\n", name.c_str());
}

bool Console::Press(const std::string& keys)
{
    std::istringstream words(keys);
    for (std::string key; words >> key;) {
        // Stops at the first key that the model lacks; the keys before it have been pressed by
        // then.
        if (!HoldKey(key, KEY_TIME))
            return false;
    }
    return true;
}

bool Console::Hold(const std::string& keyAndTime)
{
    std::string key;
    int nTime = 0;
    // Both words are needed: in "hold 5" the 5 is taken as the key, the time is missing, and
    // nothing is pressed.
    return std::istringstream(keyAndTime) >> key >> nTime && HoldKey(key, nTime);
}

bool Console::HoldKey(const std::string& key, int nTime)
{
    if (!m_Rig.handset.KeyDown(key)) {
        std::fprintf(stderr, "this model has no key \"%s\"; \"help\" lists its keys\n", key.c_str());
        return false;
    }
    // Stop may end this wait early, but KeyUp still follows, so no key stays down.
    m_Stop.Wait(nTime);
    m_Rig.handset.KeyUp();
    m_Stop.Wait(KEY_TIME);
    return true;
}

bool Console::SetLifted(bool bLifted)
{
    m_Rig.handset.SetLifted(bLifted);
    m_Stop.Wait(HOOK_TIME);
    return true;
}

bool Console::RingLine()
{
    m_Rig.handset.SetLineRinging(true);
    m_Stop.Wait(RING_BURST);
    m_Rig.handset.SetLineRinging(false);
    m_Stop.Wait(HOOK_TIME);
    return true;
}

bool Console::Wait(const std::string& time)
{
    int nTime = 0;
    if (!(std::istringstream(time) >> nTime))
        return false;
    m_Stop.Wait(nTime);
    return true;
}

bool Console::Expect(const std::string& text)
{
    const double dDeadline = etlNow() + EXPECT_LIMIT;
    // Match goes first, so a line that was printed before the command counts at once. Stop from
    // elsewhere ends the wait without a message and leaves the status alone.
    while (!m_Transcript.Match(text) && !m_Stop.Wait(POLL_TIME)) {
        if (etlNow() > dDeadline) {
            std::fprintf(stderr, "expected \"%s\", but no such line came within 20 s\n", text.c_str());
            m_nStatus = 1;
            // Ends this loop through its Wait, and then Run, so the rest of the script is skipped.
            Stop();
        }
    }
    return true;
}

bool Console::ControlClient(const std::string& verb)
{
    if (verb == "quit")
        m_Rig.client.Quit();
    else if (verb == "start")
        m_Rig.client.Start();
    return verb == "quit" || verb == "start";
}

bool Console::Help()
{
    // The names are string literals, so data() ends in the zero that %s needs.
    for (const Command& command : Commands())
        std::printf("  %-8s %-11s %s\n", command.name.data(), command.szArguments, command.szHelp);
    std::printf("  keys of the %s:", NameOf(m_Rig.handset.GetModel()).data());
    for (const std::string& key : m_Rig.handset.Keys())
        std::printf(" %s", key.c_str());
    std::puts("");
    return std::fflush(stdout) == 0;
}

}  // namespace velbrin::sim
