// The CPU time of the dot-matrix handsets' work, with the built pictures and font.
#include "app/velbrin_window.h"
#include "bench/measurements.h"
#include "bench/program.h"
#include "bench/table.h"
#include "foundation/check.h"
#include "logic/dot/base_routine.h"
#include "logic/dot/drawing/page_image.h"
#include "sim/virtual_clock.h"

#include <benchmark/benchmark.h>

namespace velbrin::bench {
namespace {

constexpr int CONTACTS = 1000;
constexpr int CALLS = 5000;

// Stands in for the library's own reporter, so that none of its output is printed and the figure
// can go into the table instead. ReportContext must return true, or the library runs no benchmark.
struct CpuTimeTaker : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }
    // The adjusted time is per iteration and in the unit set where the benchmark is registered.
    // That unit must stay the millisecond, since MeasureCpu labels the figure "ms".
    void ReportRuns(const std::vector<Run>& runs) override { dTime = runs.front().GetAdjustedCPUTime(); }

    double dTime = 0;
};

// The benchmark is registered once, as a plain function without arguments, so the work to repeat
// reaches it through this variable.
std::function<void()> g_Work;

void RepeatWork(benchmark::State& state)
{
    while (state.KeepRunning())
        g_Work();
}

BENCHMARK(RepeatWork)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The time is that of all threads.
void MeasureCpu(const std::string& what, double dLimit, std::function<void()> work)
{
    // The work runs before this function returns, so callers may let it capture their locals by
    // reference.
    g_Work = std::move(work);
    CpuTimeTaker taker;
    // The filter is a pattern matched against the registered names. A count other than 1 would
    // mean that dTime is still 0 or comes from another benchmark.
    VELBRIN_CHECK(benchmark::RunSpecifiedBenchmarks(&taker, "RepeatWork") == 1);
    PrintLimit({what + ", CPU", taker.dTime, "ms"}, dLimit);
}

void MeasureScreen(const std::string& what, const std::function<void(dotBitmap&)>& draw)
{
    MeasureCpu("composing " + what, 1, [&] {
        // A new bitmap for each iteration keeps one drawing from building on the last. Its
        // construction and the packing below count towards the time.
        dotBitmap screen(DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT);
        draw(screen);
        VELBRIN_CHECK(PackPageImage(screen) != PageImage{});
    });
}

// The screens that read the most pictures, and the one with the most text.
void MeasureScreens(const ByteFont& font)
{
    MeasureScreen("the dot-matrix idle screen", [](dotBitmap& screen) {
        DrawDigitTime(screen, SCREEN_RECT);
        DrawPicture(screen, PICTURE_COMPANY_NAME, BODY_RECT);
    });
    MeasureScreen("a full dial screen",
                  [](dotBitmap& screen) { DrawDialDigit(screen, SCREEN_RECT, DIAL_DIGITS); });
    MeasureScreen("a list", [&](dotBitmap& screen) {
        DrawListWindow(CONTACTS, 1, [&](int /*nRow*/, const CRect& row, bool bSelected) {
            DrawFriend(screen, font, row, PICTURE_CONTACT_ONLINE, "José Ольга Longname-Smith", bSelected);
        });
    });
}

// From the key's message to the packets, with the threads' turns on the virtual clock and the simulation.
void MeasureListStep(const std::string& list, unsigned char cListKey)
{
    auto& phone = dynamic_cast<RoutinePhone&>(*_VelbrinWindow.CurrentPhone());
    const auto press = [&](unsigned char key) {
        for (const KeyAction action : {KEY_PRESSED, KEY_RELEASED})
            phone.SendMessage(WM_DEVICE_FUNC_KEY, key, action);
    };
    press(cListKey);
    // If the key had opened no list, the steps below would be timed on the home routine.
    VELBRIN_CHECK(phone.CurrentRoutine() != phone.HomeRoutine());
    MeasureCpu("one step in the " + list, 10, [&] { press(KEY_DOWN); });
    press(KEY_END);
}

}  // namespace

void MeasureDrawing()
{
    // Must come before the program, whose constructor picks its run loop by whether a clock is
    // already provided.
    const sim::VirtualClock clock;
    Program program(sim::Model::M57);
    // The modulo spreads the 5,000 calls over the 1,000 contacts, five for each: calls 0, 1000,
    // 2000, 3000 and 4000 share contact 0.
    const auto handleOf = [](int i) { return "a.contact.called." + std::to_string(i % CONTACTS); };
    for (int i = 0; i < CONTACTS; ++i)
        program.rig.client.AddContact({.handle = handleOf(i), .status = i % 2 ? "ONLINE" : "OFFLINE"});
    for (int i = 0; i < CALLS; ++i)
        program.rig.client.AddCall({.partner = handleOf(i)});
    program.Start();
    // Proves that both lists are loaded in full, as the row names state their lengths.
    VELBRIN_CHECK(_VelbrinWindow.m_listAllContacts.size() == CONTACTS);
    VELBRIN_CHECK(_VelbrinWindow.m_listHistoryCalls.size() == CALLS);

    MeasureScreens(dynamic_cast<const DotPhone&>(*_VelbrinWindow.CurrentPhone()));
    MeasureListStep("list of 1,000 contacts", KEY_CONTACTS);
    MeasureListStep("list of 5,000 calls", KEY_CALLS);
    MeasureCpu("loading the font", 50, [] { VELBRIN_CHECK(ByteFont()._Initialize()); });
}

}  // namespace velbrin::bench
