#pragma once

#include "foundation/clock.h"
#include "platform/run_loop.h"

#include <deque>
#include <vector>

namespace velbrin::sim {

// A main loop that waits only on the program's clock, so that it also runs on a VirtualClock.
class ClockRunLoop : public RunLoop {
public:
    void AddTimer(unsigned nIntervalMs, std::function<void()> callback) override;
    void Post(std::function<void()> task) override;
    void Run() override;
    void Stop() override;

private:
    struct Timer {
        double dDue;
        double dInterval;
        std::function<void()> callback;
    };

    // Returns when the next timer is due.
    double FireDueTimers();
    bool RunOneTask();

    std::vector<Timer> m_Timers;
    std::mutex m_Mutex;
    std::deque<std::function<void()>> m_Tasks;
    std::atomic<bool> m_bStopped = false;
    xEvent m_Wake;
};

}  // namespace velbrin::sim
