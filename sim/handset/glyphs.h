// Between characters and segment patterns. Bits 0 to 5 run clockwise from the top segment and bit 6 is the
// middle one; fourteen segments go on with its right half, then the upper and the lower three spokes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velbrin::sim {

using Patterns = std::vector<std::uint16_t>;

Patterns PatternsOf(std::string_view text, bool bFourteenSegments);

// One character for each pattern.
std::string ReadPatterns(const Patterns& patterns, bool bFourteenSegments);

// Replaces each M that is drawn over two seven-segment positions by a blank and an ordinary M.
Patterns WithNarrowM(Patterns patterns);

}  // namespace velbrin::sim
