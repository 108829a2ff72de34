/*
 * Answers the program's search for sound devices from the state of the handset, and counts open
 * inputs through objects that add one when constructed and take it off when destroyed.
 */
#include "sim/handset/simulated_sound.h"

namespace velbrin::sim {
namespace {

class CountedInput : public SoundInput {
public:
    explicit CountedInput(std::atomic<int>& nOpen) : m_nOpen(nOpen) { ++m_nOpen; }
    ~CountedInput() override { --m_nOpen; }

private:
    std::atomic<int>& m_nOpen;
};

}  // namespace

std::vector<std::string> SimulatedSound::ListOutputs()
{
    if (m_Handset.IsPlugged() && !m_bHideHandset)
        return {"Built-in Audio", "USB Audio Device"};
    return {"Built-in Audio"};
}

std::unique_ptr<SoundInput> SimulatedSound::OpenInput(const std::string&)
{
    // The input keeps a reference to this counter, so it must not outlive the SimulatedSound.
    return std::make_unique<CountedInput>(m_nOpenInputs);
}

}  // namespace velbrin::sim
