/*
 * Builds a program around the simulation rig, on a virtual or the real clock, and holds the
 * benchmark back until start-up is done.
 */
#include "bench/program.h"

#include "app/velbrin_window.h"
#include "foundation/check.h"
#include "sim/clock_run_loop.h"
#include "tests/support/wait.h"
#include "voip/messages.h"

namespace velbrin::bench {
namespace {

constexpr double LOAD_LIMIT = 10'000'000;  // milliseconds; thousands of calls take an hour

std::unique_ptr<RunLoop> CreateLoop()
{
    if (Service<Clock>::Provider())
        return std::make_unique<sim::ClockRunLoop>();
    return CreateMainRunLoop([] { std::_Exit(EXIT_FAILURE); });
}

}  // namespace

void Await(const std::function<bool()>& isMet, double dLimit)
{
    VELBRIN_CHECK(test::WaitUntil(isMet, dLimit));
}

// The folder and the loop are declared before the rig, so they exist when it is built and outlast
// it.
Program::Program(sim::Model model) : m_pLoop(CreateLoop()), rig(*m_pLoop, m_Folder.Path(), model) {}

void Program::Start()
{
    rig.Start();
    Await([] { return g_bSkypeConnectOK.load(); });
    _VelbrinWindow.PostMessage(WM_TIMER, TIMER_SKYPE_CONNECT);  // spares the wait for the first attach retry
    // Without a plugged handset the rig's readiness isn't awaited, just the loading.
    Await([&] { return rig.handset.IsPlugged() ? rig.IsReady() : _VelbrinWindow.IsLoaded(); }, LOAD_LIMIT);
}

}  // namespace velbrin::bench
