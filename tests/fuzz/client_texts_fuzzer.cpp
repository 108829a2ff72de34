// What the client says, through the VoIP state and a phone logic to the handset's screen. The first character
// picks the handset. Each line after it is one of these:
//
//   ?COMMAND|ANSWER   from now on the client answers so to every command that begins so
//   @                 the start-up sequence begins
//   +HANDLE           somebody calls
//   !KEY              the user presses a key; "!" alone lifts the handset or puts it down
//   ~                 half a second passes
//   anything else     a notification
#include "app/velbrin_window.h"
#include "tests/fuzz/fuzzer.h"
#include "tests/fuzz/program_run.h"
#include "tests/support/wait.h"

#include <sstream>

namespace velbrin::test {
namespace {

// Milliseconds.
constexpr double TEXT_TIME = 20;
constexpr double KEY_TIME = 60;
constexpr double PAUSE_TIME = 500;

constexpr int MAX_LINES = 64;

void Override(sim::Client& client, const std::string& rule)
{
    if (const std::size_t nBar = rule.find('|'); nBar != std::string::npos)
        client.Override(rule.substr(0, nBar), rule.substr(nBar + 1));
}

void Touch(sim::Handset& handset, const std::string& key, bool& bLifted)
{
    if (key.empty())
        handset.SetLifted(bLifted = !bLifted);
    else if (handset.KeyDown(key))
        handset.KeyUp();
    etlSleep(KEY_TIME);
}

}  // namespace

void Fuzz(std::string_view input, const sim::ScratchFolder& folder)
{
    if (input.empty())
        return;
    ProgramRun run(folder, input.front());
    sim::Client& client = run.rig.client;
    client.AddContact({.handle = "al", .fullName = "Alice", .office = "+123"});
    client.AddCall({.partner = "al"});
    run.Start();
    VELBRIN_CHECK(WaitUntil([] { return _VelbrinWindow.IsPhoneConnected(); }));

    std::istringstream lines{std::string(input.substr(1))};
    std::string line;
    bool bLifted = false;
    for (int i = 0; i < MAX_LINES && std::getline(lines, line); ++i) {
        switch (line[0]) {
        case '?': Override(client, line.substr(1)); break;
        case '@': run.HurryStartUp(); break;
        case '+': client.Incoming(line.substr(1)); break;
        case '!': Touch(run.rig.handset, line.substr(1), bLifted); break;
        case '~': etlSleep(PAUSE_TIME); break;
        default: client.Notify(line); etlSleep(TEXT_TIME);
        }
    }
    run.Finish();
    VELBRIN_CHECK(run.rig.handset.BadPackets() == 0);
}

}  // namespace velbrin::test
