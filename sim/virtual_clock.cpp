/*
 * Lets threads run one at a time on a time that moves only when they wait. The front of
 * m_listRunners is the running thread; Suspend moves it to the back, AdvanceToNextRunner picks the
 * one due first and sets the time to its wake-up, and a post to its semaphore hands over the turn.
 * That handover takes the place of a lock on the shared state.
 */
#include "sim/virtual_clock.h"

#include "foundation/check.h"

#include <algorithm>

namespace velbrin::sim {
namespace {

std::chrono::system_clock::duration AsDuration(double dMilliseconds)
{
    return std::chrono::round<std::chrono::microseconds>(
        std::chrono::duration<double, std::milli>(dMilliseconds));
}

}  // namespace

void VirtualClock::Runner::AwaitTurn()
{
    // A signal can interrupt sem_wait, and going on then would let two threads run at once.
    while (sem_wait(&turn) != 0) {
    }
}

VirtualClock::VirtualClock() : m_listRunners(1)
{
    // Threads that take turns need only one core, and handing over within it is ten times as fast.
    sched_getaffinity(0, sizeof m_AllowedCores, &m_AllowedCores);
    cpu_set_t thisCore{};
    // Threads started from here inherit this mask. The earlier one is kept for the destructor to
    // restore.
    CPU_SET(sched_getcpu(), &thisCore);
    sched_setaffinity(0, sizeof thisCore, &thisCore);

    std::tm start{};
    strptime("2026-03-03 09:05:07", "%F %T", &start);
    // Leaves it to mktime to find out whether summer time applies.
    start.tm_isdst = -1;
    SetWallTime(std::chrono::system_clock::from_time_t(std::mktime(&start)));
}

VirtualClock::~VirtualClock()
{
    VELBRIN_CHECK(ThreadCount() == 1);
    sched_setaffinity(0, sizeof m_AllowedCores, &m_AllowedCores);
}

void VirtualClock::SetWallTime(std::chrono::system_clock::time_point time)
{
    // Stores the wall time at which m_dNow would be 0. With m_dNow at 1,000,000 ms, that is 1000
    // seconds before the given time.
    m_WallTimeAtZero = time - AsDuration(m_dNow);
}

std::chrono::system_clock::time_point VirtualClock::WallTime()
{
    return m_WallTimeAtZero + AsDuration(m_dNow);
}

void VirtualClock::Sleep(double dTime)
{
    Suspend(dTime, nullptr);
}

bool VirtualClock::WaitFor(xEvent& event, double dTimeout)
{
    // An event that is already set costs no turn. After a suspension, its state tells a wake-up
    // from a timeout.
    if (!event.IsSet())
        Suspend(dTimeout, &event);
    return event.IsSet();
}

std::thread VirtualClock::StartThread(std::function<void()> body)
{
    if (m_bRefuseThreads)
        return {};
    // References into a std::list survive the splicing, so the new thread can keep this one. It is
    // due at once but runs only when the current thread suspends.
    Runner& runner = m_listRunners.emplace_back();
    runner.dWakeTime = m_dNow;
    return std::thread([this, &runner, body = std::move(body)] {
        runner.AwaitTurn();
        body();
        // The thread that ends has the turn and is therefore at the front. Its Runner must go
        // before the next is chosen, or it could be chosen itself.
        m_listRunners.pop_front();
        sem_post(&AdvanceToNextRunner().turn);
    });
}

void VirtualClock::Suspend(double dTime, const xEvent* pEvent)
{
    Runner& self = m_listRunners.front();
    // A negative time counts as zero.
    self.dWakeTime = m_dNow + std::max(dTime, 0.0);
    self.pEvent = pEvent;
    // Among equal due times min_element takes the first, so going to the back lets the others go
    // ahead, even with a sleep of 0.
    m_listRunners.splice(m_listRunners.end(), m_listRunners, m_listRunners.begin());

    if (Runner& next = AdvanceToNextRunner(); &next != &self) {
        sem_post(&next.turn);
        self.AwaitTurn();
    }
}

VirtualClock::Runner& VirtualClock::AdvanceToNextRunner()
{
    const auto dueTime = [this](const Runner& runner) {
        // A set event makes its waiter due now, whatever its timeout. At time 100, with sleepers
        // due at 150 and 120, the time jumps to 120.
        return runner.pEvent && runner.pEvent->IsSet() ? m_dNow : runner.dWakeTime;
    };
    const auto next =
        std::min_element(m_listRunners.begin(), m_listRunners.end(),
                         [&](const Runner& a, const Runner& b) { return dueTime(a) < dueTime(b); });
    m_dNow = dueTime(*next);
    VELBRIN_CHECK(m_dNow != FOREVER);  // every thread waits for another
    m_listRunners.splice(m_listRunners.begin(), m_listRunners, next);
    return *next;
}

}  // namespace velbrin::sim
