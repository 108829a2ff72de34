// What the program's threads use while nothing happens, on the real clock. The floor, two bare threads that
// sleep as the two message threads do, runs during the very same seconds.
#include "bench/measurements.h"
#include "bench/program.h"
#include "bench/table.h"

#include <future>

namespace velbrin::bench {
namespace {

// Milliseconds.
constexpr double SETTLE_TIME = 1000;
constexpr double IDLE_TIME = 5000;  // one period of the keep-alive
constexpr double BARE_SLEEP = 5;

double CpuTime(clockid_t nClock)
{
    timespec time{};
    clock_gettime(nClock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The simulated firmware works inside the program's writes, so those are timed and left out. The wait for a
// report stands for the real one and counts, as does the client's answer to the keep-alive.
class TimedInterface : public HidInterface {
public:
    TimedInterface(std::unique_ptr<HidInterface> pHandset, std::atomic<double>& dWriteTime)
        : m_pHandset(std::move(pHandset)), m_dWriteTime(dWriteTime)
    {
    }

    std::string DeviceNode() const override { return m_pHandset->DeviceNode(); }
    int Read(std::span<std::uint8_t> buffer, int nTimeoutMs) override
    {
        return m_pHandset->Read(buffer, nTimeoutMs);
    }

    bool Write(std::span<const std::uint8_t> report) override
    {
        const double dStart = CpuTime(CLOCK_THREAD_CPUTIME_ID);
        const bool bWritten = m_pHandset->Write(report);
        m_dWriteTime += CpuTime(CLOCK_THREAD_CPUTIME_ID) - dStart;
        return bWritten;
    }

private:
    std::unique_ptr<HidInterface> m_pHandset;
    std::atomic<double>& m_dWriteTime;
};

double RunBareThread()
{
    for (const double dEnd = etlNow() + IDLE_TIME; etlNow() < dEnd;)
        etlSleep(BARE_SLEEP);
    return CpuTime(CLOCK_THREAD_CPUTIME_ID);
}

void MeasureIdle(const std::string& what, Program& program, double dMaxRatio)
{
    std::atomic<double> dWriteTime = 0;
    program.rig.usb.WrapInterfaces([&](std::unique_ptr<HidInterface> pHandset) {
        return std::make_unique<TimedInterface>(std::move(pHandset), dWriteTime);
    });
    program.Start();
    etlSleep(SETTLE_TIME);

    const auto timeOfOtherThreads = [&] {
        return CpuTime(CLOCK_PROCESS_CPUTIME_ID) - CpuTime(CLOCK_THREAD_CPUTIME_ID) - dWriteTime;
    };
    const double dBefore = timeOfOtherThreads();
    auto first = std::async(std::launch::async, RunBareThread);
    auto second = std::async(std::launch::async, RunBareThread);
    const double dFloor = first.get() + second.get();
    const double dProgram = timeOfOtherThreads() - dBefore - dFloor;
    program.rig.Quit();

    constexpr double PERCENT = 100 / IDLE_TIME;
    PrintRatio({"idle CPU, " + what, dProgram * PERCENT, "%"}, dFloor * PERCENT, dMaxRatio);
}

}  // namespace

void MeasureIdleCpu()
{
    {
        Program program(sim::Model::Q50s);
        program.rig.handset.Unplug();
        MeasureIdle("attached, no handset", program, 2);
    }
    for (const sim::Model model : ALL_MODELS) {
        Program program(model);
        MeasureIdle(std::string(NameOf(model)) + " at rest", program, 3);
    }
}

}  // namespace velbrin::bench
