// How long a person waits, on the real clock. The floors are the waits that the program has by design.
#include "bench/measurements.h"
#include "bench/program.h"
#include "bench/table.h"
#include "foundation/check.h"

#include <algorithm>
#include <random>

namespace velbrin::bench {
namespace {

// Milliseconds. These are not taken from the program, so that a wait that grows there shows here.
constexpr double DEVICE_POLL = 50;  // of a Q50s; only the Q50H's is shorter
constexpr double REQUEST_TICK = 100;
constexpr double LOAD_TICK = 120;
constexpr double SEND = 10;  // from one thread to another
constexpr double PAUSE_BEFORE_RING = 60;

// A key waits for the next poll, and its command for the next tick: 25 + 50.
constexpr double END_FLOOR = DEVICE_POLL / 2 + REQUEST_TICK / 2;

// Six queries about the call, the pause, and three sends: the notification, the caller's name and the ring.
// 600 + 60 + 30. The first query waits only half a tick on average, so the median can lie a little below.
constexpr double RING_FLOOR = 6 * REQUEST_TICK + PAUSE_BEFORE_RING + 3 * SEND;

// From one contact's first query to the next one's: five ticks for the other queries, then the loader's
// pause, which ends within the second tick after them. 500 + 200.
constexpr double CONTACT_FLOOR = 5 * REQUEST_TICK + 2 * REQUEST_TICK;
static_assert(LOAD_TICK > REQUEST_TICK && LOAD_TICK <= 2 * REQUEST_TICK);

constexpr int END_PRESSES = 151;
constexpr int INCOMING_CALLS = 21;
constexpr int CONTACTS = 50;

constexpr double KEY_UP_TIME = 60;  // the release takes a poll of its own
constexpr double CALL_OVER_TIME = 400;
constexpr double EVENT_LIMIT = 10'000;

// Times something that begins on this thread and ends on one of the program's.
class Stopwatch {
public:
    // The pause before the start puts it anywhere between the program's polls and ticks.
    void Time(const std::function<void()>& begin)
    {
        etlSleep(std::uniform_real_distribution(0.0, REQUEST_TICK)(m_Random));
        m_Stopped.Reset();
        const double dStart = etlNow();
        begin();
        VELBRIN_CHECK(m_Stopped.Wait(EVENT_LIMIT));
        m_Times.push_back(m_dStop - dStart);
    }

    void Stop()
    {
        if (m_Stopped.IsSet())
            return;
        m_dStop = etlNow();
        m_Stopped.Set();
    }

    double Median()
    {
        std::sort(m_Times.begin(), m_Times.end());
        return m_Times[m_Times.size() / 2];
    }

private:
    std::random_device m_Random;
    xEvent m_Stopped;
    std::atomic<double> m_dStop = 0;
    std::vector<double> m_Times;
};

// The client ignores the command, so that one call serves for every press.
void MeasureEndKey()
{
    Stopwatch watch;
    Program program(sim::Model::Q50s);
    sim::Rig& rig = program.rig;
    rig.client.Override("SET CALL", "");
    rig.client.OnCommand([&](const std::string& command) {
        if (command.ends_with("STATUS FINISHED"))
            watch.Stop();
    });
    program.Start();
    rig.client.Incoming("alice");
    Await([&] { return rig.handset.State().bRinging; });
    rig.client.Accept();
    Await([&] { return !rig.handset.State().bRinging; });

    for (int i = 0; i < END_PRESSES; ++i) {
        watch.Time([&] { rig.handset.KeyDown("END"); });
        rig.handset.KeyUp();
        etlSleep(KEY_UP_TIME);
    }
    PrintRatio({"END pressed until the client has the command, median", watch.Median(), "ms"}, END_FLOOR,
               1.25);
}

void MeasureRing()
{
    Stopwatch watch;
    Program program(sim::Model::Q50s);
    sim::Rig& rig = program.rig;
    rig.handset.OnChange([&](const sim::HandsetState& state) {
        if (state.bRinging)
            watch.Stop();
    });
    program.Start();

    for (int i = 0; i < INCOMING_CALLS; ++i) {
        watch.Time([&] { rig.client.Incoming("alice"); });
        rig.client.HangUp();
        Await([&] { return !rig.handset.State().bRinging; });
        etlSleep(CALL_OVER_TIME);
    }
    PrintRatio({"incoming call until the Q50 rings, median", watch.Median(), "ms"}, RING_FLOOR, 1.25);
}

}  // namespace

void MeasureLatencies()
{
    MeasureEndKey();
    MeasureRing();
}

// The first query about one further contact marks the end.
void MeasureLoading()
{
    std::vector<double> starts;
    Program program(sim::Model::M57);
    for (int i = 0; i <= CONTACTS; ++i)
        program.rig.client.AddContact({.handle = "contact" + std::to_string(i)});
    program.rig.client.OnCommand([&](const std::string& command) {
        if (command.ends_with("BUDDYSTATUS"))
            starts.push_back(etlNow());
    });
    program.Start();
    program.rig.Quit();

    VELBRIN_CHECK(std::ssize(starts) == CONTACTS + 1);
    for (const int nCount : {CONTACTS / 2, CONTACTS}) {
        PrintRatio(
            {"loading " + std::to_string(nCount) + " contacts", (starts[nCount] - starts[0]) / 1000, "s"},
            nCount * CONTACT_FLOOR / 1000, 1.1);
    }
}

}  // namespace velbrin::bench
