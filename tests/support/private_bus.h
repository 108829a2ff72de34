#pragma once

#include "sim/scratch_folder.h"
#include "tests/support/child_process.h"

namespace velbrin::test {

// A session bus of the test's own. While it exists, the test and all it starts find this one. It starts the
// services that are described in its folder, and no others.
class PrivateBus {
public:
    PrivateBus();

    const sim::ScratchFolder& Folder() const { return m_Folder; }
    void Kill() { m_Daemon.reset(); }

private:
    sim::ScratchFolder m_Folder;
    std::optional<ChildProcess> m_Daemon;
};

// The simulated VoIP client as a process on that bus. Its orders are listed in tests/bus_client/main.cpp.
class BusClient {
public:
    explicit BusClient(const ChildProcess::Words& orders = {});

    // Returns when what the order caused has reached the bus.
    std::string Tell(const std::string& order);
    void Quit();

private:
    ChildProcess m_Process;
};

}  // namespace velbrin::test
