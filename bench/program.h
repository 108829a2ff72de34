#pragma once

#include "sim/rig.h"
#include "sim/scratch_folder.h"

#include <functional>

namespace velbrin::bench {

inline constexpr sim::Model ALL_MODELS[] = {sim::Model::Q50s, sim::Model::Q50H, sim::Model::K19,
                                            sim::Model::L93,  sim::Model::M57,  sim::Model::V72};

// Ends the run when the condition is still unmet at the limit, in milliseconds of the program's clock.
void Await(const std::function<bool()>& isMet, double dLimit = 60'000);

// The program's core between a simulated handset and client. On the real clock it runs on the product's own
// main loop; for the virtual one, construct the clock first.
class Program {
public:
    explicit Program(sim::Model model);

    // Returns with the client attached and loaded, and the handset, if it is plugged in, connected.
    void Start();

private:
    const sim::ScratchFolder m_Folder;
    const std::unique_ptr<RunLoop> m_pLoop;

public:
    sim::Rig rig;
};

}  // namespace velbrin::bench
