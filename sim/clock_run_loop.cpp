/*
 * Fires timers and runs posted tasks on the thread that calls Run, which sleeps on one event
 * between them.
 */
#include "sim/clock_run_loop.h"

namespace velbrin::sim {

void ClockRunLoop::AddTimer(unsigned nIntervalMs, std::function<void()> callback)
{
    m_Timers.push_back({etlNow(), static_cast<double>(nIntervalMs), std::move(callback)});
}

void ClockRunLoop::Post(std::function<void()> task)
{
    const std::scoped_lock lock(m_Mutex);
    m_Tasks.push_back(std::move(task));
    m_Wake.Set();
}

void ClockRunLoop::Run()
{
    // Reset comes before the look at timers and tasks, so that a Post or Stop after that look
    // still ends the Wait.
    for (m_Wake.Reset(); !m_bStopped; m_Wake.Reset()) {
        const double dNextDue = FireDueTimers();
        if (!RunOneTask())
            m_Wake.Wait(dNextDue - etlNow());
    }
}

void ClockRunLoop::Stop()
{
    m_bStopped = true;
    m_Wake.Set();
}

double ClockRunLoop::FireDueTimers()
{
    double dNextDue = FOREVER;
    for (Timer& timer : m_Timers) {
        if (timer.dDue <= etlNow()) {
            timer.callback();
            // Missed intervals are skipped, not made up: due at 100, every 50, now 230 gives one
            // call and 250 next.
            while (timer.dDue <= etlNow())
                timer.dDue += timer.dInterval;
        }
        dNextDue = std::min(dNextDue, timer.dDue);
    }
    return dNextDue;
}

bool ClockRunLoop::RunOneTask()
{
    std::unique_lock lock(m_Mutex);
    if (m_Tasks.empty())
        return false;
    const std::function<void()> task = std::move(m_Tasks.front());
    m_Tasks.pop_front();
    // Unlocked, so that the task itself may Post.
    lock.unlock();
    task();
    return true;
}

}  // namespace velbrin::sim
