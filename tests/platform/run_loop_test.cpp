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
// would tick before the tenth. One that counted from the end of its last tick would never tick sooner than
// an interval after it, and would drift off the grid.
TEST(MainRunLoop, TimerKeepsItsGridAndSkipsMissedTicks)
{
    constexpr double INTERVAL = 100;
    constexpr double SLOW_TICK = 950;
    constexpr double TICK = 40;
    constexpr double LATENESS = 75;  // that a busy machine may add to a tick
    constexpr std::size_t TICKS = 6;
    const double dFirstAfterSlow = std::ceil(SLOW_TICK / INTERVAL) * INTERVAL;

    const auto pLoop = CreateMainRunLoop();
    std::vector<double> starts;
    std::vector<double> ends;
    const double dStart = etlNow();
    pLoop->AddTimer(static_cast<unsigned>(INTERVAL), [&] {
        starts.push_back(etlNow() - dStart);
        if (starts.size() == TICKS)
            pLoop->Stop();
        etlSleep(starts.size() == 1 ? SLOW_TICK : TICK);
        ends.push_back(etlNow() - dStart);
    });
    pLoop->Run();

    ASSERT_EQ(starts.size(), TICKS);
    double dShortestWait = INTERVAL;
    for (std::size_t i = 0; i < TICKS; ++i) {
        SCOPED_TRACE(starts[i]);
        EXPECT_LT(std::fmod(starts[i], INTERVAL), LATENESS);
        if (i == 0)
            continue;
        EXPECT_GE(starts[i], dFirstAfterSlow + static_cast<double>(i - 1) * INTERVAL - 1);
        dShortestWait = std::min(dShortestWait, starts[i] - ends[i - 1]);
    }
    EXPECT_LT(dShortestWait, INTERVAL - 1);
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
