/*
 * Implements the machine's clock with the standard library and sends waits and time queries to the
 * current Clock. etlClock chooses it anew on each call.
 */
#include "foundation/clock.h"

#include "foundation/service.h"

#include <system_error>

namespace velbrin {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Initialised at compile time, so constructors of other globals can already use it.
constinit Clock g_MachineClock;

}  // namespace

void xEvent::Set()
{
    // Without the lock, the notification could fall between a waiter's test and its sleep and be
    // lost.
    const std::scoped_lock lock(m_Mutex);
    m_bSet = true;
    m_Changed.notify_all();
}

bool xEvent::Wait(double dTimeout)
{
    return etlClock().WaitFor(*this, dTimeout);
}

double Clock::Now()
{
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point Clock::WallTime()
{
    return std::chrono::system_clock::now();
}

void Clock::Sleep(double dTime)
{
    std::this_thread::sleep_for(Milliseconds(dTime));
}

bool Clock::WaitFor(xEvent& event, double dTimeout)
{
    std::unique_lock lock(event.m_Mutex);
    const auto isSet = [&] { return event.IsSet(); };
    // An infinite duration cannot be turned into a deadline, hence the separate wait.
    if (dTimeout != FOREVER)
        return event.m_Changed.wait_for(lock, Milliseconds(dTimeout), isSet);
    event.m_Changed.wait(lock, isSet);
    return true;
}

std::thread Clock::StartThread(std::function<void()> body)
{
    try {
        return std::thread(std::move(body));
    } catch (const std::system_error&) {
        return {};
    }
}

Clock& etlClock()
{
    Clock* pClock = Service<Clock>::Provider();
    return pClock ? *pClock : g_MachineClock;
}

LocalTime etlLocalTime()
{
    const auto now = etlClock().WallTime();
    // Rounding down keeps the rest between 0 and 999: 12.345 s splits into 12 and 345.
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    return {etlLocalTime(std::chrono::system_clock::to_time_t(second)),
            static_cast<int>(Milliseconds(now - second).count())};
}

std::tm etlLocalTime(std::time_t nSeconds)
{
    std::tm time{};
    localtime_r(&nSeconds, &time);
    return time;
}

}  // namespace velbrin
