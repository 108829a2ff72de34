// The whole program on threads that really run side by side, for the sanitizers to watch.
#include "app/velbrin_window.h"
#include "sim/clock_run_loop.h"
#include "sim/rig.h"
#include "sim/scratch_folder.h"
#include "tests/support/wait.h"

#include <random>

#include <gtest/gtest.h>

namespace velbrin::test {
namespace {

// The machine's clock at ten times its speed: a round must last long enough for a keep-alive to fail.
class HurriedClock : public Clock {
public:
    double Now() override { return Clock::Now() * SPEED; }
    void Sleep(double dTime) override { Clock::Sleep(dTime / SPEED); }
    bool WaitFor(xEvent& event, double dTimeout) override { return Clock::WaitFor(event, dTimeout / SPEED); }

private:
    static constexpr double SPEED = 10;
    Service<Clock> m_Service{*this};
};

std::ptrdiff_t CountEntries(const char* szFolder)
{
    return std::distance(std::filesystem::directory_iterator(szFolder), {});
}

void MakeMischief(sim::Rig& rig, std::mt19937& random)
{
    const std::vector<std::string> keys = rig.handset.Keys();
    switch (random() % 16) {
    case 0: rig.handset.Unplug(); break;
    case 1: rig.client.Quit(); break;
    case 2: rig.client.Start(); break;
    case 3: rig.client.Incoming("alice"); break;
    case 4: rig.client.HangUp(); break;
    case 5: rig.handset.SetLifted(random() % 2); break;
    case 6:
    case 7:
    case 8:
        if (!rig.handset.IsPlugged())
            rig.handset.Plug();
        break;
    default: rig.handset.KeyDown(keys[random() % keys.size()]); rig.handset.KeyUp();
    }
}

void PlayRound(unsigned nRound)
{
    SCOPED_TRACE(nRound);
    std::mt19937 random(nRound);
    const sim::ScratchFolder folder;
    sim::ClockRunLoop loop;
    sim::Rig rig(loop, folder.Path(), static_cast<sim::Model>(nRound % 6));
    rig.client.AddContact({"alice"});
    loop.AddTimer(150, [nMoves = 0]() mutable {
        ++nMoves % 2 ? _VelbrinWindow.SetPhoneSPKVolume(nMoves % 101)
                     : _VelbrinWindow.SetPhoneMICVolume(nMoves % 101);
    });
    rig.Start();

    // Every other round stays calm until the link is up, so that there is one to lose.
    if (nRound / 6 % 2)
        etlSleep(6000);
    for (const double dEnd = etlNow() + static_cast<double>(random() % 9000); etlNow() < dEnd;) {
        etlSleep(static_cast<double>(random() % 600));
        MakeMischief(rig, random);
    }
    rig.Quit();
    EXPECT_EQ(rig.usb.OpenHandles(), 0);
}

struct RealThreads : testing::TestWithParam<unsigned> {
    static constexpr unsigned ROUNDS = 20;
};

TEST_P(RealThreads, SurviveUnpluggingClientLossAndQuittingAtRandomMoments)
{
    xThread().Start([] {});  // the thread sanitizer starts a thread of its own with the first
    const HurriedClock clock;
    const auto nThreads = CountEntries("/proc/self/task");
    const auto nFiles = CountEntries("/proc/self/fd");

    for (unsigned nRound = GetParam(); nRound < GetParam() + ROUNDS; ++nRound)
        PlayRound(nRound);

    // The kernel lists a thread for a moment after it was joined.
    EXPECT_TRUE(WaitUntil([=] { return CountEntries("/proc/self/task") <= nThreads; }));
    EXPECT_EQ(CountEntries("/proc/self/fd"), nFiles);
}

INSTANTIATE_TEST_SUITE_P(FromRound, RealThreads, testing::Range(0U, 200U, RealThreads::ROUNDS));

}  // namespace
}  // namespace velbrin::test
