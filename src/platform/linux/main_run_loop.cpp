// The run loop on GLib's default main context, which GIO and GTK use too.
#include "platform/linux/glib_pointer.h"
#include "platform/run_loop.h"

#include <atomic>
#include <csignal>
#include <deque>
#include <list>
#include <mutex>

#include <glib-unix.h>

namespace velbrin {
namespace {

constexpr gint64 AT_ONCE = 0;
constexpr gint64 NEVER = -1;

void RemoveSource(GSource* pSource)
{
    g_source_destroy(pSource);
    g_source_unref(pSource);
}

// A callback that is on the default context for as long as it exists.
class Source {
public:
    Source(GSource* pSource, std::function<void()> callback)
        : m_Callback(std::move(callback)), m_pSource(pSource)
    {
        g_source_set_callback(pSource, Call, this, nullptr);
        g_source_attach(pSource, nullptr);
    }

    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // For any thread. The time is GLib's monotonic one, in microseconds.
    void SetDue(gint64 nTime) { g_source_set_ready_time(m_pSource.get(), nTime); }

private:
    static gboolean Call(gpointer pSelf)
    {
        static_cast<Source*>(pSelf)->m_Callback();
        return G_SOURCE_CONTINUE;
    }

    std::function<void()> m_Callback;
    GLibPointer<GSource, RemoveSource> m_pSource;
};

// A source that fires on every turn of the loop from its due time on.
GSource* NewAlarm()
{
    static GSourceFuncs s_Functions = [] {
        GSourceFuncs functions{};
        functions.dispatch = [](GSource*, GSourceFunc callback, gpointer pData) { return callback(pData); };
        return functions;
    }();
    return g_source_new(&s_Functions, sizeof(GSource));
}

// Ticks on a fixed grid. GLib's own time-outs count from the previous tick, and so drift.
class Timer {
public:
    Timer(unsigned nIntervalMs, std::function<void()> callback)
        : m_nInterval(nIntervalMs * G_TIME_SPAN_MILLISECOND), m_Callback(std::move(callback))
    {
        m_Alarm.SetDue(m_nStart);
    }

private:
    void Tick()
    {
        m_Callback();
        const gint64 nTicksPast = (g_get_monotonic_time() - m_nStart) / m_nInterval;
        m_Alarm.SetDue(m_nStart + (nTicksPast + 1) * m_nInterval);
    }

    const gint64 m_nStart = g_get_monotonic_time();
    const gint64 m_nInterval;
    std::function<void()> m_Callback;
    Source m_Alarm{NewAlarm(), [this] { Tick(); }};
};

class MainRunLoop : public RunLoop {
public:
    explicit MainRunLoop(std::function<void()> onQuitSignal)
    {
        if (!onQuitSignal)
            onQuitSignal = [this] { Stop(); };
        for (const int nSignal : {SIGINT, SIGTERM, SIGHUP})
            m_QuitSignals.emplace_back(g_unix_signal_source_new(nSignal), onQuitSignal);
    }

    void AddTimer(unsigned nIntervalMs, std::function<void()> callback) override
    {
        m_Timers.emplace_back(nIntervalMs, std::move(callback));
    }

    void Post(std::function<void()> task) override
    {
        const std::scoped_lock lock(m_Mutex);
        m_Tasks.push_back(std::move(task));
        m_TaskAlarm.SetDue(AT_ONCE);
    }

    void Run() override
    {
        while (!m_bStopped)
            g_main_context_iteration(nullptr, TRUE);
    }

    void Stop() override
    {
        m_bStopped = true;
        g_main_context_wakeup(nullptr);
    }

private:
    std::function<void()> TakeTask()
    {
        const std::scoped_lock lock(m_Mutex);
        std::function<void()> task = std::move(m_Tasks.front());
        m_Tasks.pop_front();
        if (m_Tasks.empty())
            m_TaskAlarm.SetDue(NEVER);
        return task;
    }

    std::atomic<bool> m_bStopped = false;
    std::mutex m_Mutex;
    std::deque<std::function<void()>> m_Tasks;
    Source m_TaskAlarm{NewAlarm(), [this] { TakeTask()(); }};  // due while there are tasks
    std::list<Timer> m_Timers;
    std::list<Source> m_QuitSignals;
};

}  // namespace

std::unique_ptr<RunLoop> CreateMainRunLoop(std::function<void()> onQuitSignal)
{
    return std::make_unique<MainRunLoop>(std::move(onQuitSignal));
}

}  // namespace velbrin
