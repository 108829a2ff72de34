#pragma once

#include "foundation/clock.h"
#include "foundation/service.h"

#include <list>

#include <sched.h>
#include <semaphore.h>

namespace velbrin::sim {

// Replaces the program's clock for as long as it lives, with one that jumps from wake-up to wake-up.
//
// The thread that constructs it and every xThread started meanwhile take turns: one runs until it sleeps
// or waits, then the one that is due next goes on. So ten seconds cost a few milliseconds, every run is
// the same, and a test may look at any thread's data without a lock. The price: a thread must not block
// on anything but this clock, and must not sleep with a lock that another one wants.
class VirtualClock : public Clock {
public:
    // The wall clock starts at this local time: Tuesday, 3 March 2026, 09:05:07.
    VirtualClock();
    ~VirtualClock() override;

    void SetWallTime(std::chrono::system_clock::time_point time);

    // While set, no thread can be created.
    void RefuseThreads(bool bRefuse) { m_bRefuseThreads = bRefuse; }

    // The threads that take turns now, the constructing one included.
    int ThreadCount() const { return static_cast<int>(m_listRunners.size()); }

    double Now() override { return m_dNow; }
    std::chrono::system_clock::time_point WallTime() override;
    void Sleep(double dTime) override;
    bool WaitFor(xEvent& event, double dTimeout) override;
    std::thread StartThread(std::function<void()> body) override;

private:
    struct Runner {
        Runner() { sem_init(&turn, 0, 0); }
        ~Runner() { sem_destroy(&turn); }
        void AwaitTurn();

        sem_t turn{};
        double dWakeTime = 0;
        const xEvent* pEvent = nullptr;  // wakes it earlier
    };

    void Suspend(double dTime, const xEvent* pEvent);
    Runner& AdvanceToNextRunner();

    // Only the thread whose turn it is touches these.
    std::list<Runner> m_listRunners;  // the running one first, then the others as they went to sleep
    double m_dNow = 1e6;
    std::chrono::system_clock::time_point m_WallTimeAtZero;
    bool m_bRefuseThreads = false;
    cpu_set_t m_AllowedCores{};

    Service<Clock> m_Service{*this};
};

}  // namespace velbrin::sim
