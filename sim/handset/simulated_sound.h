#pragma once

#include "foundation/service.h"
#include "platform/sound_devices.h"
#include "sim/handset/handset.h"

namespace velbrin::sim {

// The process's sound devices for as long as it lives: a built-in card, and the handset's while it is
// plugged. Every member is for any thread.
class SimulatedSound : public SoundDevices {
public:
    explicit SimulatedSound(const Handset& handset) : m_Handset(handset) {}

    // As on a machine without the driver for USB audio.
    void HideHandset(bool bHide) { m_bHideHandset = bHide; }

    int OpenInputs() const { return m_nOpenInputs; }

    std::vector<std::string> ListOutputs() override;
    std::vector<std::string> ListInputs() override { return ListOutputs(); }
    std::unique_ptr<SoundInput> OpenInput(const std::string& strName) override;

private:
    const Handset& m_Handset;
    std::atomic<bool> m_bHideHandset = false;
    std::atomic<int> m_nOpenInputs = 0;
    Service<SoundDevices> m_Service{*this};
};

}  // namespace velbrin::sim
