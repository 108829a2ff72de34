// velbrin-sim: the program's core with a simulated handset and a simulated VoIP client, driven by lines of
// text.
#include "app/desktop_shell.h"
#include "app/velbrin.h"
#include "platform/single_instance.h"
#include "sim/console/console.h"
#include "sim/scratch_folder.h"

#include <charconv>
#include <cstdio>

namespace velbrin::sim {
namespace {

constexpr const char* USAGE =
    "usage: velbrin-sim [Q50s|Q50H|K19|L93|M57|V72] [--firmware HEX] [--dir DIR] [--window]\n";

struct Options {
    Model model = Model::Q50s;
    // When empty, it is passed on as such, and the handset is constructed without a given
    // firmware.
    std::optional<std::uint16_t> wFirmware;
    // Empty stands for a scratch folder that goes away at the end of the run.
    std::filesystem::path folder;
    bool bWindow = false;
};

// The prefix has to go first because from_chars doesn't accept it. The whole text must be digits
// that fit 16 bits: "0x0100" gives 256, while "", "12z" and "10000" give nothing.
std::optional<std::uint16_t> ReadHex(std::string_view text)
{
    if (text.starts_with("0x"))
        text.remove_prefix(2);
    std::uint16_t wValue = 0;
    const auto [pEnd, error] = std::from_chars(text.begin(), text.end(), wValue, 16);
    return error == std::errc() && pEnd == text.end() ? std::optional(wValue) : std::nullopt;
}

// One unknown argument voids them all. An option without its value, or a firmware that isn't
// hexadecimal, falls through to the same end. If an option is repeated, the last one counts.
std::optional<Options> ReadOptions(std::span<char*> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool bHasValue = i + 1 < arguments.size();
        if (const std::optional<Model> model = ModelNamed(argument))
            options.model = *model;
        else if (argument == "--firmware" && bHasValue && ReadHex(arguments[i + 1]))
            options.wFirmware = ReadHex(arguments[++i]);
        else if (argument == "--dir" && bHasValue)
            options.folder = arguments[++i];
        else if (argument == "--window")
            options.bWindow = true;
        else
            return {};
    }
    return options;
}

void FillLists(Client& client)
{
    client.AddContact(
        {.handle = "alice", .fullName = "Alice", .office = "+442079460123", .mobile = "+447700900123"});
    client.AddContact({.handle = "bob", .fullName = "Bob"});
    client.AddContact({.handle = "jose", .fullName = "José", .status = "AWAY"});
    client.AddContact({.handle = "olga", .fullName = "Ольга", .status = "OFFLINE"});
    client.AddCall({.partner = "bob", .type = "OUTGOING_P2P", .nDuration = 125});
}

int Simulate(const Options& options)
{
    // Declared first so that it is destroyed last, after everything that may still use the folder.
    const ScratchFolder scratch;
    const std::filesystem::path folder = options.folder.empty() ? scratch.Path() : options.folder;
    // create_directories also returns false for a folder that already exists, so only the error
    // tells a failure.
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error) {
        std::fprintf(stderr, "cannot use %s: %s\n", folder.c_str(), error.message().c_str());
        return 2;
    }

    std::optional<SingleInstance> instance;
    const auto showWindow = [] { RaiseAppEvent(AppEvent::Shown); };
    // Only runs with a window are limited to one instance. A later one ends here with status 0,
    // before it has made a loop or a rig.
    if (options.bWindow && !instance.emplace("velbrin-sim", folder.c_str(), showWindow).IsFirst())
        return 0;

    const std::unique_ptr<RunLoop> pLoop = CreateMainRunLoop();
    Rig rig(*pLoop, folder, options.model, options.wFirmware);
    FillLists(rig.client);
    Transcript transcript(rig, options.bWindow);
    Console console(rig, transcript);
    std::optional<DesktopShell> shell;
    if (options.bWindow)
        shell.emplace(CreateGtkDesktop(), *pLoop).InstallEventHandler();

    int nStatus = 0;
    xThread consoleThread;
    // RunVelbrin occupies this thread, so the console needs one of its own. When the console
    // finishes, it stops the loop and thereby lets RunVelbrin return.
    consoleThread.Start([&] {
        nStatus = console.Run();
        pLoop->Stop();
    });
    RunVelbrin(*pLoop);
    // The loop may also have ended for another reason while the console still runs. It has to be
    // told to stop before the join, which would otherwise wait for it.
    console.Stop();
    consoleThread.Join();
    // Read only after the join, so the status needs no lock.
    return nStatus;
}

}  // namespace
}  // namespace velbrin::sim

int main(int argc, char* argv[])
{
    // An empty argv is possible, and then there is no program name to skip.
    if (const auto options = velbrin::sim::ReadOptions(std::span(argv, argc).subspan(argc > 0 ? 1 : 0)))
        return velbrin::sim::Simulate(*options);
    std::fputs(velbrin::sim::USAGE, stderr);
    return 2;
}
