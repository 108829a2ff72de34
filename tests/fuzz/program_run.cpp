/*
 * Sets up the program with a simulated handset for one fuzz input, then starts, hurries and ends
 * it. The constructor readies the folder before the rig is built on it, and Start sets the
 * deadline that HurryStartUp uses up. Finish comes last and gives the program some time before it
 * quits.
 */
#include "tests/fuzz/program_run.h"

#include "app/velbrin_window.h"
#include "foundation/check.h"
#include "logic/dot/drawing/pictures.h"
#include "voip/messages.h"

namespace velbrin::test {
namespace {

namespace fs = std::filesystem;
using sim::Model;

// Milliseconds.
constexpr unsigned QUICK_REQUEST_TICK = 20;
constexpr double BEFORE_FIRST_ATTACH_RETRY = 4000;
constexpr double LAST_WORDS_TIME = 300;

constexpr std::uintmax_t SHORT_FONT_SIZE = 16'000;

struct Variant {
    Model model;
    std::optional<std::uint16_t> wFirmware{};
};

constexpr Variant VARIANTS[] = {{Model::Q50s},        {Model::Q50H},       {Model::K19},
                                {Model::L93},         {Model::M57},        {Model::V72},
                                {Model::Q50s, 0x1C0}, {Model::K19, 0x230}, {Model::L93, 0x570}};

const Variant& VariantOf(char cHandset)
{
    // The cast keeps the index from going negative: '/' gives -1, which becomes 255, and 255 % 9
    // picks entry 3, the L93.
    return VARIANTS[static_cast<unsigned char>(cHandset - '0') % std::size(VARIANTS)];
}

const fs::path& Prepare(const sim::ScratchFolder& folder)
{
    // The folder is shared by all inputs, so settings from an earlier one must go. The shortened
    // font may stay.
    fs::remove(folder / "Custom.ini");
    if (!fs::exists(folder / FONT_FILE)) {
        fs::copy(fs::path(VELBRIN_BUNDLE_DIR) / "PhoneAbout", folder / "PhoneAbout");
        fs::resize_file(folder / FONT_FILE, SHORT_FONT_SIZE);
    }
    return folder.Path();
}

}  // namespace

ProgramRun::ProgramRun(const sim::ScratchFolder& folder, char cHandset)
    : rig(m_Loop, Prepare(folder), VariantOf(cHandset).model, VariantOf(cHandset).wFirmware)
{
    m_Loop.AddTimer(QUICK_REQUEST_TICK, TimerFiredCallback);
}

void ProgramRun::Start()
{
    m_dHurryUntil = etlNow() + BEFORE_FIRST_ATTACH_RETRY;
    rig.Start();
}

void ProgramRun::HurryStartUp()
{
    // The exchange spends the deadline, so a second call compares with 0 and posts nothing.
    if (etlNow() < std::exchange(m_dHurryUntil, 0))
        _VelbrinWindow.PostMessage(WM_TIMER, TIMER_SKYPE_CONNECT);
}

void ProgramRun::Finish()
{
    etlSleep(LAST_WORDS_TIME);
    rig.Quit();
    VELBRIN_CHECK(m_Clock.ThreadCount() == 1);
}

}  // namespace velbrin::test
