/*
 * Checks message order, timers and the life of windows on a thread that handles messages, and the
 * two tables that hand out atoms and timer ids. In the Messages fixture a LogWindow belongs to a
 * second thread and records what reaches it, while a test posts, sends and sets timers from
 * outside or, through thread.Do, from inside that thread. Time there comes from a virtual clock,
 * so it can be compared to the millisecond; the RealThreads test runs without one.
 */
#include "foundation/atom_helper.h"
#include "foundation/timer_id_helper.h"
#include "sim/virtual_clock.h"
#include "tests/support/test_thread.h"

#include <optional>

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr unsigned WM_NOTE = 0x400;  // logs wParam and answers twice that
constexpr unsigned WM_BUSY = 0x401;  // sleeps for wParam milliseconds

struct LogWindow : uCWindow {
    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM, LRESULT& lResult) override
    {
        messages.push_back(uMsg);
        if (uMsg == WM_BUSY)
            etlSleep(static_cast<double>(wParam));
        if (uMsg == WM_NOTE || uMsg == WM_TIMER)
            notes.push_back(wParam);
        lResult = static_cast<LRESULT>(wParam * 2);
        // False leaves WM_CLOSE unhandled, and an unhandled close destroys the window.
        return uMsg != WM_CLOSE;
    }

    std::vector<unsigned> messages;
    std::vector<WPARAM> notes;
};

struct Messages : testing::Test {
    Messages() { Create(window); }

    void Create(uCWindow& newWindow)
    {
        thread.Do([&] { newWindow.CreateMsgWindow("log"); });
    }

    // Returns while the handler still sleeps, so that what a test sends next piles up behind it.
    void KeepThreadBusy(int nTime)
    {
        window.PostMessage(WM_BUSY, nTime);
        etlSleep(20);
    }

    sim::VirtualClock clock;
    TestThread thread;
    LogWindow window;
};

TEST_F(Messages, SentComeFirstThenPostedInOrderThenTimersOldestFirst)
{
    KeepThreadBusy(100);
    // Timer 8 is due at 70 ms and timer 7 at 60, both while the thread is busy until 100; they
    // then come in the order they were set. With a timeout of 0 SendThreadMessage returns 0
    // without an answer, and its 2 queues behind the posted 1.
    window.SetTimer(8, 50);
    window.SetTimer(7, 40);
    window.PostMessage(WM_NOTE, 1);
    EXPECT_EQ(thread.SendThreadMessage(&window, WM_NOTE, 2, 0, 0), 0);
    EXPECT_EQ(window.SendMessage(WM_NOTE, 3), 6);
    etlSleep(20);
    EXPECT_THAT(window.notes, ElementsAre(3, 1, 2, 8, 7));
}

TEST_F(Messages, ASendCostsTenMillisecondsAcrossThreadsAndNothingWithin)
{
    const auto timeOfSend = [&] {
        const double dStart = etlNow();
        // A bit above the 32nd shows that neither the parameter nor the answer is cut short.
        EXPECT_EQ(window.SendMessage(WM_NOTE, WPARAM{1} << 40), LRESULT{1} << 41);
        return etlNow() - dStart;
    };
    etlSleep(20);
    EXPECT_EQ(timeOfSend(), 10);
    thread.Do([&] { EXPECT_EQ(timeOfSend(), 0); });
}

TEST_F(Messages, ATimedOutMessageIsWithdrawnUnlessItsHandlerHasBegun)
{
    // This handler has begun and runs on to 200 ms. The second send gives up at about 100, while
    // still waiting, so its 1 is never logged.
    EXPECT_EQ(thread.SendThreadMessage(&window, WM_BUSY, 200, 0, 50), -1);
    EXPECT_EQ(thread.SendThreadMessage(&window, WM_NOTE, 1, 0, 50), -1);
    EXPECT_EQ(window.SendMessage(WM_NOTE, 2), 4);
    EXPECT_THAT(window.notes, ElementsAre(2));
}

TEST_F(Messages, AnUnhandledCloseDestroysTheWindowWithItsTimers)
{
    window.SetTimer(1, 100);
    window.PostMessage(WM_CLOSE);
    etlSleep(300);
    EXPECT_EQ(window.GetThread(), nullptr);
    EXPECT_EQ(window.SendMessage(WM_NOTE, 1), -1);
    EXPECT_EQ(window.SetTimer(1, 10), 0U);
    EXPECT_EQ(thread.SetTimer(&window, 1, 10), 0U);
    window.KillTimer(1);
    window.PostMessage(WM_NOTE, 2);
    etlSleep(300);
    EXPECT_THAT(window.messages, ElementsAre(WM_CREATE, WM_CLOSE, WM_DESTROY, WM_NCDESTROY));
}

TEST_F(Messages, WhatWaitsForADestroyedWindowNeverReachesItsSuccessorAtTheSameAddress)
{
    std::optional<LogWindow> slot(std::in_place);
    Create(*slot);
    xThread sender;
    thread.Do([&] {
        slot->PostMessage(WM_NOTE, 1);
        sender.Start([&] { EXPECT_EQ(slot->SendMessage(WM_NOTE, 2), -1); });
        etlSleep(1);
        slot->DestroyWindow();
        // emplace builds the successor in the same storage, so it has the address for which the
        // post and the send were queued.
        slot.emplace().CreateMsgWindow("successor");
    });
    etlSleep(50);
    EXPECT_THAT(slot->notes, IsEmpty());
}

TEST_F(Messages, QuitComesAfterEarlierPostsAndThenSendsFail)
{
    // Run inside the thread, the three calls are all made before its loop can handle the first.
    thread.Do([&] {
        window.PostMessage(WM_NOTE, 1);
        uCThread::PostQuitMessage();
        window.PostMessage(WM_NOTE, 2);
    });
    etlSleep(50);
    EXPECT_EQ(window.SendMessage(WM_NOTE, 3), -1);
    EXPECT_THAT(window.notes, ElementsAre(1));
}

TEST_F(Messages, ANestedWaitLeavesQuitForTheLoop)
{
    thread.Do([&] {
        uCThread::PostQuitMessage();
        // CloseInPlace waits within this call. Had that wait swallowed the quit message, the
        // thread would stay registered.
        window.CloseInPlace();
        EXPECT_EQ(window.GetThread(), nullptr);
    });
    etlSleep(50);
    EXPECT_FALSE(_ThreadHelper.IsRegistered(&thread));
}

TEST_F(Messages, StartingFailsWhenNoThreadCanBeCreated)
{
    thread.Quit();
    clock.RefuseThreads(true);
    EXPECT_FALSE(thread.Start());
}

TEST_F(Messages, ATimerRestartsInFullRepeatsAndIgnoresTheWallClock)
{
    window.SetTimer(5, 2000);
    etlSleep(1900);
    // Set again at 1900, the timer is due at 3900 and no longer at 2000, so at 3899 nothing has
    // come. It then fires at about 3900, 5900 and 7900, before it is killed at 7929.
    window.SetTimer(5, 2000);
    clock.SetWallTime(clock.WallTime() - std::chrono::hours(1));
    etlSleep(1999);
    EXPECT_THAT(window.notes, IsEmpty());
    etlSleep(2020);
    window.KillTimer(6);
    etlSleep(2010);
    window.KillTimer(5);
    etlSleep(5000);
    EXPECT_THAT(window.notes, ElementsAre(5, 5, 5));
}

TEST_F(Messages, FreshTimerIdsAreNoOtherTimersIds)
{
    const unsigned nFirst = window.SetTimer(0, 10);
    // Takes the next number by hand. The following fresh id must pass over it, or it would restart
    // this timer instead of adding a third.
    window.SetTimer(nFirst + 1, 10);
    const unsigned nSecond = window.SetTimer(0, 10);
    etlSleep(20);
    EXPECT_GT(nFirst, 0x10010000U);
    EXPECT_THAT(window.notes, ElementsAre(nFirst, nFirst + 1, nSecond));
}

TEST(RealThreads, EachSendersMessagesArriveInOrder)
{
    constexpr WPARAM SENDERS = 4;
    constexpr WPARAM POSTS = 500;
    TestThread thread;
    LogWindow window;
    thread.Do([&] { window.CreateMsgWindow("log"); });
    {
        std::array<xThread, SENDERS> senders;
        for (WPARAM nSender = 0; nSender < SENDERS; ++nSender) {
            senders[nSender].Start([&window, nSender] {
                for (WPARAM i = 0; i < POSTS; ++i) {
                    // One number carries sender and position: 1203 is position 203 of sender 2, as
                    // 1203 / 500 = 2 and 1203 % 500 = 203.
                    window.PostMessage(WM_NOTE, nSender * POSTS + i);
                    // An hour is far too long for the timer to fire and log a note of its own.
                    window.KillTimer(window.SetTimer(0, 3'600'000));
                    if (i % 100 == 0) {
                        EXPECT_EQ(window.SendMessage(WM_BUSY, 1), 2);
                    }
                }
            });
        }
    }
    thread.Quit();

    std::array<WPARAM, SENDERS> counts{};
    for (const WPARAM nNote : window.notes)
        ASSERT_EQ(nNote % POSTS, counts[nNote / POSTS]++);
    EXPECT_THAT(counts, testing::Each(POSTS));
}

TEST(Atoms, NamesAreFoundWithoutCaseAndErasedNumbersComeBack)
{
    uCATOMHelper atoms;
    EXPECT_EQ(atoms.RegisterMessage("first"), 0xC000U);
    EXPECT_EQ(atoms.RegisterMessage("second"), 0xC001U);
    EXPECT_EQ(atoms.RegisterMessage("FIRST"), 0xC000U);
    atoms.EraseAtom(0xC000);
    EXPECT_EQ(atoms.FindAtom("first"), 0U);
    // The number comes back without its old name.
    EXPECT_EQ(atoms.AllocAtom(), 0xC000U);
    EXPECT_EQ(atoms.FindAtom("first"), 0U);
}

TEST(TimerIds, RiseWrapToFreedOnesAndLeaveTheRangeOnlyWhenItIsFull)
{
    CTimerIDHelper ids;
    for (unsigned nID = 0x10000000; nID < 0x10010000; ++nID) {
        ASSERT_EQ(ids.CreateTimerID(), nID);
        // Though freed this early, 0x10000001 is not given out again until the range has been run
        // through to 0x1000FFFF.
        if (nID == 0x10000002)
            ids.FreeTimerID(0x10000001);
    }
    EXPECT_EQ(ids.CreateTimerID(), 0x10000001U);
    EXPECT_EQ(ids.CreateTimerID(), 0x10010000U);
    EXPECT_EQ(ids.CreateTimerID(), 0x10010001U);
}

}  // namespace
}  // namespace velbrin::test
