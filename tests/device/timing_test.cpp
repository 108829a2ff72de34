/*
 * Measures the driver by the moments at which its trace lines appear. TimedTrace takes the place
 * of the trace sink and stamps each line; a test lets the bench work and then picks lines by a
 * piece of their text. The lines and the delay are static, so one TimedTrace at a time can be in
 * use.
 */
#include "foundation/trace.h"
#include "tests/device/device_bench.h"

namespace velbrin::test {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::Each;
using testing::Not;

constexpr const char* WRITE = ">+>-";

// The trace with the time of each line. Its sink takes dDelay for a line.
class TimedTrace {
public:
    explicit TimedTrace(double dDelay = 0) : m_Previous(_TraceHelper.SetSink(Record))
    {
        // A new trace forgets the lines of the one before, which stay readable until then.
        s_Lines.clear();
        s_dDelay = dDelay;
    }
    ~TimedTrace() { _TraceHelper.SetSink(m_Previous); }

    static std::vector<double> TimesOf(std::string_view text)
    {
        std::vector<double> times;
        for (const auto& [dTime, line] : s_Lines) {
            if (line.find(text) != std::string::npos)
                times.push_back(dTime);
        }
        return times;
    }

    // Lines of the same moment count as one.
    static std::vector<double> GapsBetween(std::string_view text)
    {
        const std::vector<double> times = TimesOf(text);
        std::vector<double> gaps;
        for (std::size_t i = 1; i < times.size(); ++i) {
            if (times[i] != times[i - 1])
                gaps.push_back(times[i] - times[i - 1]);
        }
        return gaps;
    }

private:
    static void Record(const char* szLine)
    {
        // The stamp is taken after the delay, and the thread that traces is the one that sleeps.
        if (s_dDelay > 0)
            etlSleep(s_dDelay);
        s_Lines.emplace_back(etlNow(), szLine);
    }

    static inline std::vector<std::pair<double, std::string>> s_Lines;
    static inline double s_dDelay = 0;
    const TraceSink m_Previous;
};

auto AreAll(double dTime, double dTolerance)
{
    // Each alone would accept an empty list, so a run without a gap has to be ruled out.
    return AllOf(Not(IsEmpty()), Each(DoubleNear(dTime, dTolerance)));
}

TEST(DeviceTiming, EachQuestionOfAnOpenHasItsTimeOut)
{
    const std::pair<Model, std::vector<double>> cases[] = {
        {Model::Q50s, {1000, 1000, 100}}, {Model::Q50H, {150, 1000}}, {Model::K19, {100, 1000}},
        {Model::L93, {100, 100}},         {Model::V72, {50, 100}},
    };
    for (const auto& [model, timeOuts] : cases) {
        DeviceBench bench(model);
        // The handset answers nAnswered questions and then falls silent, so timeOuts[nAnswered]
        // belongs to the first question left open. A Q50H that is silent after one answer times
        // out 1000 ms after its second write.
        for (int nAnswered = 0; nAnswered < std::ssize(timeOuts); ++nAnswered) {
            const TimedTrace trace;
            bench.handset.GoMuteAfter(nAnswered);
            EXPECT_FALSE(bench.Open());

            // A dot-matrix handset first refuses the packet of another driver.
            const double dAsked = TimedTrace::TimesOf(WRITE).at(nAnswered + (model == Model::V72));
            // A single timeout line also shows that the open gives up there instead of asking on.
            EXPECT_THAT(TimedTrace::TimesOf("Wait Data timeout"),
                        ElementsAre(DoubleNear(dAsked + timeOuts[nAnswered], 1)));
        }
    }
}

TEST(DeviceTiming, UnconfirmedCommandsKeepTheirDistance)
{
    const struct {
        Model model;
        std::uint16_t wFirmware;
        unsigned nCommand;
        double dSpacing;
    } cases[] = {
        {Model::Q50H, 0x10FF, CMD_DEV_REDRAW_SCREEN, 15},
        {Model::Q50H, 0x1100, CMD_DEV_REDRAW_SCREEN, 10},
        {Model::Q50H, 0x10FF, CMD_DEV_RING, 10},
        {Model::M57, 0xA50, CMD_DEV_RING, 10},
    };
    for (const auto& [model, wFirmware, nCommand, dSpacing] : cases) {
        OpenBench bench(model, wFirmware);
        const TimedTrace trace;
        bench.Send(nCommand, 5000);
        EXPECT_THAT(TimedTrace::GapsBetween(WRITE), AreAll(dSpacing, 0.5));
    }
}

// The message loop adds up to 5 ms to a period, and waiting for an answer 1 ms.
TEST(DeviceTiming, OnlyTheQ50HIsPolledFast)
{
    const struct {
        Model model;
        const char* szSignOfPoll;
        double dPeriod;
    } cases[] = {{Model::Q50H, "<=< Key Down", 30}, {Model::Q50s, ">+>-80", 50}};
    for (const auto& [model, szSignOfPoll, dPeriod] : cases) {
        OpenBench bench(model);
        const TimedTrace trace;
        for (int nKeys = 0; nKeys < 20; ++nKeys, etlSleep(10))
            bench.handset.KeyDown("1");
        // The nominal period is the lower bound: 34 with a tolerance of 4 accepts 30 to 38 ms, and
        // 54 accepts 50 to 58. Keys that one poll brings in share a moment and make no gap.
        EXPECT_THAT(TimedTrace::GapsBetween(szSignOfPoll), AreAll(dPeriod + 4, 4));
    }
}

// A slow trace keeps the thread busy long after its window has gone.
TEST(DeviceTiming, TheUninstallWaitsForTheEndOfTheThread)
{
    const DeviceBench bench(Model::L93);
    const TimedTrace trace(50);
    UninstallDeviceDriver();
    // The last line of the thread must already be recorded when the uninstall returns.
    EXPECT_THAT(TimedTrace::TimesOf("}  DeviceManger::_AtThreadEnd"), testing::SizeIs(1));
    // The driver is put back for the bench, which is destroyed after this, and for later tests.
    InstallDeviceDriver();
}

}  // namespace
}  // namespace velbrin::test
