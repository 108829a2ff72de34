// The program's one source of time. Durations are milliseconds throughout.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

namespace velbrin {

inline constexpr double FOREVER = std::numeric_limits<double>::infinity();

// A flag that one thread sets and another waits for. It stays set until it is reset.
class xEvent {
public:
    void Set();
    void Reset() { m_bSet = false; }
    bool IsSet() const { return m_bSet; }

    // False when the time ran out first.
    bool Wait(double dTimeout = FOREVER);

private:
    friend class Clock;

    std::atomic<bool> m_bSet = false;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
};

// The machine's clock. A Service<Clock> replaces it; since every wait and every new thread goes through
// here, a replacement knows when all threads are asleep and can skip ahead.
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic, from an arbitrary start.
    virtual double Now();
    virtual std::chrono::system_clock::time_point WallTime();
    virtual void Sleep(double dTime);
    virtual bool WaitFor(xEvent& event, double dTimeout);

    // The result is not joinable when no thread could be created.
    virtual std::thread StartThread(std::function<void()> body);
};

Clock& etlClock();

// For every interval and deadline.
inline double etlNow()
{
    return etlClock().Now();
}

inline void etlSleep(double dTime)
{
    etlClock().Sleep(dTime);
}

struct LocalTime : std::tm {
    int nMillisecond;
};

// Only for times shown to the user: the wall clock can jump.
LocalTime etlLocalTime();
std::tm etlLocalTime(std::time_t nSeconds);

}  // namespace velbrin
