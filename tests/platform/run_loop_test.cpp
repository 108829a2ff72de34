#include "foundation/clock.h"
#include "foundation/thread.h"
#include "platform/run_loop.h"

#include <cmath>
#include <csignal>
#include <numeric>

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

TEST(MainRunLoop, RunsTasksFromAnotherThreadInOrder)
{
    const auto pLoop = CreateMainRunLoop();
    std::vector<int> posted(2000);
    std::iota(posted.begin(), posted.end(), 0);
    std::vector<int> done;
    xThread poster;
    poster.Start([&] {
        for (const int nTask : posted)
            pLoop->Post([&done, nTask] { done.push_back(nTask); });
        pLoop->Post([&] { pLoop->Stop(); });
    });
    pLoop->Run();
    poster.Join();
    EXPECT_EQ(done, posted);
}

// The first tick takes most of a second, so nine grid points pass without a tick. A timer that made them up
// would tick before the tenth, and one that counted from the end of its last tick would drift off the grid
// by the time the first and then each further tick takes.
TEST(MainRunLoop, TimerKeepsItsGridAndSkipsMissedTicks)
{
    constexpr double INTERVAL = 100;
    constexpr double SLOW_TICK = 950;
    constexpr double TICK = 40;
    constexpr double LATENESS =
        75;  // of a busy machine; drifting, the second tick after the slow one is 90 late
    constexpr std::size_t TICKS = 6;

    const auto pLoop = CreateMainRunLoop();
    std::vector<double> ticks;
    const double dStart = etlNow();
    pLoop->AddTimer(static_cast<unsigned>(INTERVAL), [&] {
        ticks.push_back(etlNow() - dStart);
        if (ticks.size() == TICKS)
            pLoop->Stop();
        etlSleep(ticks.size() == 1 ? SLOW_TICK : TICK);
    });
    pLoop->Run();

    ASSERT_EQ(ticks.size(), TICKS);
    for (std::size_t i = 0; i < TICKS; ++i) {
        SCOPED_TRACE(ticks[i]);
        EXPECT_LT(std::fmod(ticks[i], INTERVAL), LATENESS);
        if (i > 0) {
            EXPECT_GE(ticks[i], 1000 + static_cast<double>(i - 1) * INTERVAL - 1);
        }
    }
}

TEST(MainRunLoop, QuitSignalsStopItOrCallBack)
{
    for (const int nSignal : {SIGINT, SIGTERM, SIGHUP}) {
        const auto pLoop = CreateMainRunLoop();
        raise(nSignal);
        pLoop->Run();
    }

    bool bCalled = false;
    std::unique_ptr<RunLoop> pLoop = CreateMainRunLoop([&] {
        bCalled = true;
        pLoop->Stop();
    });
    raise(SIGTERM);
    pLoop->Run();
    EXPECT_TRUE(bCalled);
}

}  // namespace
}  // namespace velbrin::test
