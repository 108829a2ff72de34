#pragma once

#include "sim/handset/screen.h"

namespace velbrin::tools {

struct Shot {
    std::string label;
    sim::DotScreen screen;
};

// Writes the screens as a PNG file, enlarged and side by side, each above its label.
bool WriteSheet(const std::vector<Shot>& shots, const char* szPath);

}  // namespace velbrin::tools
