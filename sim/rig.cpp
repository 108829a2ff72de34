/*
 * Prepares a folder to stand in for the program's own and runs the core on a separate thread
 * between Start and Quit.
 */
#include "sim/rig.h"

#include "app/velbrin.h"
#include "app/velbrin_window.h"
#include "foundation/app_module.h"

namespace velbrin::sim {
namespace {

namespace fs = std::filesystem;

void LinkResources(const fs::path& folder)
{
    std::error_code alreadyThere;
    // A name that already exists in the folder makes the call fail, and the error is dropped, so
    // the existing file stays.
    for (const char* szName : {"PhoneAbout", "bk.jpg", "main.ui"})
        fs::create_symlink(fs::path(VELBRIN_BUNDLE_DIR) / szName, folder / szName, alreadyThere);
}

}  // namespace

Rig::Rig(RunLoop& loop, const fs::path& folder, Model model, std::optional<std::uint16_t> wFirmware)
    : handset(model, wFirmware), m_Loop(loop)
{
    LinkResources(folder);
    _Module.SetProgramPath((folder / "velbrin").c_str());
}

void Rig::Start()
{
    m_MainThread.Start([this] { RunVelbrin(m_Loop); });
}

void Rig::Quit()
{
    // The destructor comes here too, even when Start was never called because the caller ran the
    // core itself, as Simulate does.
    m_Loop.Stop();
    m_MainThread.Join();
}

bool Rig::IsReady() const
{
    return handset.IsPlugged() && _VelbrinWindow.IsPhoneConnected() && _VelbrinWindow.IsLoaded();
}

}  // namespace velbrin::sim
