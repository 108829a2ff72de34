#include "sim/handset/screen.h"

#include "sim/handset/hardware.h"

namespace velbrin::sim {
namespace {

constexpr int ROWS_PER_PAGE = 8;

std::string RenderSegments(const SegmentScreen& screen)
{
    constexpr std::string_view WEEKDAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const std::string_view marks[] = {
        screen.date,
        screen.time,
        screen.nWeekday ? WEEKDAYS[*screen.nWeekday] : "",
        screen.bIn ? "in" : "",
        screen.bOut ? "out" : "",
        screen.bSkypeOnline ? "client-online" : "",
        screen.bSkypeOffline ? "client-offline" : "",
        screen.bUserOnline ? "user-online" : "",
        screen.bUserOffline ? "user-offline" : "",
    };
    std::string lit;
    for (const std::string_view mark : marks) {
        if (!mark.empty())
            lit.append(" ").append(mark);
    }
    return "screen [" + screen.text + (lit.empty() ? "]" : "] ") + lit;
}

std::string RenderDots(const DotScreen& screen)
{
    constexpr std::string_view HALF_BLOCKS[] = {" ", "▀", "▄", "█"};
    std::string edge;
    for (int x = 0; x < DotScreen::WIDTH; ++x)
        edge += "─";

    std::string picture = "screen\n┌" + edge + "┐\n";
    for (int y = 0; y < DotScreen::HEIGHT; y += 2) {
        picture += "│";
        for (int x = 0; x < DotScreen::WIDTH; ++x)
            picture += HALF_BLOCKS[screen.At(x, y) + 2 * screen.At(x, y + 1)];
        picture += "│\n";
    }
    return picture + "└" + edge + "┘";
}

}  // namespace

// The glass is mounted upside down.
DotScreen ReadDots(std::span<const std::uint8_t> bytes)
{
    DotScreen screen;
    for (std::size_t i = 0; i < screen.dots.size(); ++i) {
        const std::size_t nRow = i / DotScreen::WIDTH;
        const std::size_t nByte = nRow / ROWS_PER_PAGE * DotScreen::WIDTH + i % DotScreen::WIDTH;
        screen.dots[screen.dots.size() - 1 - i] =
            nByte < bytes.size() && (bytes[nByte] >> nRow % ROWS_PER_PAGE & 1);
    }
    return screen;
}

std::string RenderScreen(Model model, std::uint16_t wFirmware, std::span<const std::uint8_t> bytes)
{
    switch (HardwareOf(model, wFirmware).glass) {
    case Glass::None: return {};
    case Glass::Dots: return RenderDots(ReadDots(bytes));
    default: return RenderSegments(ReadSegments(model, wFirmware, bytes));
    }
}

}  // namespace velbrin::sim
