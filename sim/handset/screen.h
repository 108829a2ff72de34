// What a person reads on a handset's display, decoded from HandsetState::screen.
#pragma once

#include "sim/handset/handset.h"

#include <bitset>

namespace velbrin::sim {

struct SegmentScreen {
    // All 12 or 10 positions, blanks included. Seven segments draw 0, O and D alike, and many more, so this
    // is only the best reading: a word is digits unless it holds a pattern that only a letter has. A pattern
    // that is no character reads '?'.
    std::string text;

    // Empty while dark.
    std::string date;    // "03-05", month first; a dark tens digit reads 0
    std::string time;    // "09:05", whether the colon is lit or not
    std::string number;  // "07": the clock's seconds, on the 12-position glass

    std::optional<int> nWeekday;  // 0 is Sunday
    bool bColon = false;
    bool bDateMarks = false;
    bool bIn = false;
    bool bOut = false;

    // The icons of the 10-position glass.
    bool bSkypeOnline = false;
    bool bSkypeOffline = false;
    bool bUserOnline = false;
    bool bUserOffline = false;

    std::vector<std::uint16_t> patterns;  // the lit segments of each text position
    bool bFourteenSegments = false;

    // Whether the text looks as the expected one would, blanks at either end aside. An M that is drawn over
    // two positions passes for " M".
    bool Shows(std::string_view expected) const;

    bool operator==(const SegmentScreen&) const = default;
};

// All dark for a model without segment glass.
SegmentScreen ReadSegments(Model model, std::uint16_t wFirmware, std::span<const std::uint8_t> bytes);

// Upright, with (0, 0) at the top left.
struct DotScreen {
    static constexpr int WIDTH = 104;
    static constexpr int HEIGHT = 48;

    std::bitset<WIDTH * HEIGHT> dots;  // row by row

    bool At(int x, int y) const { return dots.test(y * WIDTH + x); }
    bool operator==(const DotScreen&) const = default;
};

DotScreen ReadDots(std::span<const std::uint8_t> bytes);

// For a terminal, without a final line end. Segment glass gives one line, which leaves out the seconds and
// the colon's blinking: "screen [    2026    ]  03-03 09:05 Tue". Dot glass gives the line "screen" and a
// framed picture; the gateway box gives nothing.
std::string RenderScreen(Model model, std::uint16_t wFirmware, std::span<const std::uint8_t> bytes);

}  // namespace velbrin::sim
