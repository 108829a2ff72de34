#pragma once

#include "foundation/thread.h"
#include "sim/client/direct_link.h"
#include "sim/handset/simulated_sound.h"
#include "sim/handset/simulated_usb.h"

#include <filesystem>

namespace velbrin::sim {

// All that surrounds the program's core, simulated: a handset on a USB bus, a VoIP client, and a folder
// that stands in for the program's own. One at a time, and each for one run of the loop.
class Rig {
public:
    // The folder holds "Custom.ini". It gets links to those of the built resources that it lacks.
    Rig(RunLoop& loop, const std::filesystem::path& folder, Model model,
        std::optional<std::uint16_t> wFirmware = {});
    ~Rig() { Quit(); }

    // Runs the core on a main thread of its own; Quit stops it and waits for the end.
    void Start();
    void Quit();

    // The handset is connected, and the client attached and loaded.
    bool IsReady() const;

    Handset handset;
    SimulatedUsb usb{handset};
    SimulatedSound sound{handset};
    Client client;

private:
    RunLoop& m_Loop;
    DirectLink m_Link{client, m_Loop};
    xThread m_MainThread;
};

}  // namespace velbrin::sim
