#include "foundation/clock.h"
#include "foundation/thread.h"
#include "platform/run_loop.h"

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

// A timer that counted from its last tick could never tick sooner than an interval after it. One that made
// up for missed ticks would tick nine times in a row after the slow one.
TEST(MainRunLoop, TimerKeepsItsGridAndSkipsMissedTicks)
{
    const auto pLoop = CreateMainRunLoop();
    std::vector<double> ticks;
    const double dStart = etlNow();
    pLoop->AddTimer(100, [&] {
        ticks.push_back(etlNow() - dStart);
        const size_t nCount = ticks.size();
        if (nCount == 100 || (nCount >= 4 && ticks[nCount - 1] - ticks[nCount - 2] < 99.5))
            pLoop->Stop();
        etlSleep(nCount == 1 ? 950 : 20);
    });
    pLoop->Run();
    EXPECT_GE(ticks[3], 1199);
    EXPECT_LT(ticks.size(), 100U);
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
