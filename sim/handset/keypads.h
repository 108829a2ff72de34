#pragma once

#include "sim/handset/hardware.h"

namespace velbrin::sim {

// The keys of a handset, digits first, with the byte that each sends.
std::vector<Key> KeypadOf(Model model, std::uint16_t wFirmware);

}  // namespace velbrin::sim
