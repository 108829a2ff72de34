#include "app/velbrin_window.h"
#include "bench/measurements.h"
#include "bench/program.h"
#include "bench/table.h"
#include "foundation/check.h"
#include "sim/virtual_clock.h"
#include "tests/desktop/desktop_session.h"

#include <fstream>

#include <malloc.h>

namespace velbrin::bench {
namespace {

// Milliseconds.
constexpr double START_UP_TIME = 7000;  // the client is attached and loaded after six seconds
constexpr double PLUGGED_TIME = 1000;

constexpr int PLUG_INS = 1000;
constexpr int WARM_UP_PLUG_INS = 120;

constexpr double KILO = 1024;

// In kB. This file counts the pages, where "status" only estimates.
double ResidentMemoryOf(pid_t nProcess)
{
    std::ifstream summary("/proc/" + std::to_string(nProcess) + "/smaps_rollup");
    for (std::string word; summary >> word && word != "Rss:";) {
    }
    double dSize = 0;
    VELBRIN_CHECK(summary >> dSize);
    return dSize;
}

// In kB. Unlike the resident size, it also shows a leak that fits into memory freed earlier.
double HeapInUse()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / KILO;
}

struct Desktop : test::DesktopSession {
    void TestBody() override {}

    // In MB.
    double ResidentMemory(const Words& command) const
    {
        const test::ChildProcess process = Start(command);
        VELBRIN_CHECK(!AwaitWindow().empty());
        etlSleep(START_UP_TIME);
        return ResidentMemoryOf(process.ID()) / KILO;
    }

    test::BusClient client;
};

}  // namespace

// The font is loaded only for a handset, so that row is the simulator's: the program and the simulation.
void MeasureMemory()
{
    const double dFloor = Desktop().ResidentMemory({BARE_WINDOW});
    PrintExcess({"resident memory", Desktop().ResidentMemory({VELBRIN}), "MB"}, dFloor, 8);
    PrintExcess(
        {"resident memory with the font", Desktop().ResidentMemory({VELBRIN_SIM, "M57", "--window"}), "MB"},
        dFloor, 30);
}

// On the virtual clock, the models in turn.
void MeasurePlugIns()
{
    const sim::VirtualClock clock;
    std::deque<sim::Handset> handsets;
    Program program(sim::Model::Q50s);
    program.rig.handset.Unplug();
    for (const sim::Model model : ALL_MODELS) {
        handsets.emplace_back(model).Unplug();
        program.rig.usb.Attach(handsets.back());
    }
    program.Start();

    const auto plugIn = [&](int nTimes) {
        for (int i = nTimes; i > 0; --i) {
            sim::Handset& handset = handsets[i % handsets.size()];
            handset.Plug();
            Await([] { return _VelbrinWindow.IsPhoneConnected(); });
            etlSleep(PLUGGED_TIME);
            handset.Unplug();
            Await([] { return !_VelbrinWindow.IsPhoneConnected(); });
        }
        etlSleep(PLUGGED_TIME);
    };
    const auto growthOver = [&](int nTimes) {
        const double dResident = ResidentMemoryOf(getpid());
        const double dHeap = HeapInUse();
        plugIn(nTimes);
        const double dResidentGrowth = ResidentMemoryOf(getpid()) - dResident;
        return std::pair(dResidentGrowth, HeapInUse() - dHeap);
    };
    growthOver(WARM_UP_PLUG_INS);  // also pages in the code that measures
    const auto [dResidentGrowth, dHeapGrowth] = growthOver(PLUG_INS);

    PrintLimit({"growth of resident memory over 1,000 plug-ins", dResidentGrowth, "kB"}, 0);

    // A few freed blocks that malloc keeps at hand count as in use. The smallest leak, in one model alone,
    // would show as 5 bytes.
    PrintLimit({"growth of the heap in use, per plug-in", dHeapGrowth * KILO / PLUG_INS, "bytes"}, 1);
}

}  // namespace velbrin::bench
