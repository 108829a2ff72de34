// How the two kinds of segment glass are wired to the display's memory.
#include "sim/handset/glyphs.h"
#include "sim/handset/hardware.h"
#include "sim/handset/screen.h"

#include <algorithm>
#include <bit>

namespace velbrin::sim {
namespace {

// Bit 0 is the lowest bit of its byte. The byte is an offset, so {1, 7} read from first byte 4 is
// the top bit of byte 5.
struct Bit {
    int nByte;
    int nBit;
};

// A character's segments in the order of its pattern's bits, counted from the character's first byte.
using Wiring = std::span<const Bit>;

namespace twelve {
// A text position and a digit share each pair of bytes. TEXT takes the upper half of the first
// byte and bits 5 to 7 of the second, which leaves the lower half of the first and bits 0 to 4 of
// the second to digits and marks.
constexpr int POSITIONS = 12;
constexpr Bit TEXT[] = {{0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 7}, {1, 5}, {1, 6}};
constexpr Bit UNITS[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 0}, {1, 1}};
// This wiring is moved up by one bit in the second byte compared with UNITS, because bit 0 there
// is the digit of one segment that ReadTwelvePositions reads from byte 5.
constexpr Bit NUMBER_TENS[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 1}, {1, 2}};
constexpr Bit TIME_TENS[] = {{0, 0}, {0, 1}, {0, 2}, {0, 0}, {1, 2}, {1, 0}, {1, 1}};  // top = bottom
// One lit wire sets bits 0, 3 and 6 of the pattern together.
constexpr Bit DAY_TENS[] = {{0, 0}, {0, 1}, {0, 2}, {0, 0}, {1, 1}, {1, 0}, {0, 0}};   // and = middle
// The index of an entry is the number of the weekday, so the order here decides nWeekday.
constexpr Bit WEEKDAYS[] = {{1, 3}, {1, 2}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}};
}  // namespace twelve

namespace ten {
constexpr int POSITIONS = 10;
// The fourteen segments fill bits 1 to 7 of both bytes. Bit 0 of each byte is left for marks and
// for the month.
constexpr Bit TEXT[] = {{0, 1}, {1, 1}, {1, 5}, {1, 7}, {0, 7}, {0, 3}, {0, 4},
                        {1, 4}, {0, 2}, {1, 3}, {1, 2}, {1, 6}, {0, 5}, {0, 6}};
// UNITS and TENS use different bits of the same two bytes, so both digits of a field are read from
// one first byte.
constexpr Bit UNITS[] = {{0, 7}, {0, 6}, {0, 5}, {0, 4}, {1, 5}, {1, 7}, {1, 6}};
constexpr Bit TENS[] = {{1, 3}, {1, 2}, {1, 1}, {1, 0}, {0, 1}, {0, 3}, {0, 2}};
// The month's units are scattered over bit 0 of seven successive bytes: read from byte 12, they
// take in bytes 12 to 18, beneath the text.
constexpr Bit MONTH_UNITS[] = {{0, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {1, 0}, {2, 0}};
}  // namespace ten

class Memory {
public:
    explicit Memory(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    bool Lit(int nByte, int nBit) const
    {
        // A byte past the end of the memory counts as dark, so a short span gives blanks instead
        // of a read out of bounds. A negative index is not checked.
        return nByte < std::ssize(m_Bytes) && (m_Bytes[nByte] >> nBit & 1);
    }

    std::uint16_t Pattern(int nFirstByte, Wiring wiring) const
    {
        std::uint16_t wPattern = 0;
        // Entry i of the wiring becomes bit i of the pattern. With the UNITS of the twelve
        // positions, a first byte of 0x06 lights entries 1 and 2 and gives the pattern 6. A wiring
        // may have 16 entries at most.
        for (std::size_t i = 0; i < wiring.size(); ++i)
            wPattern |= Lit(nFirstByte + wiring[i].nByte, wiring[i].nBit) << i;
        return wPattern;
    }

    char Digit(int nFirstByte, Wiring wiring) const
    {
        // The false asks for the seven-segment reading even on the fourteen-segment glass, since
        // only the text there has fourteen segments.
        return ReadPatterns({Pattern(nFirstByte, wiring)}, false).front();
    }

    // A digit of one segment.
    char One(int nByte, int nBit) const { return Lit(nByte, nBit) ? '1' : ' '; }

private:
    std::span<const std::uint8_t> m_Bytes;
};

// Four digits as two fields with the separator between them.
std::string TwoFields(std::string digits, char cSeparator)
{
    // This test must come before the blanks are filled, or a dark field would read as "00:00".
    if (digits == "    ")
        return {};
    // Blank leading digits become zeros: " 905" with a colon gives "09:05".
    std::ranges::replace(digits, ' ', '0');
    return digits.insert(2, 1, cSeparator);
}

SegmentScreen ReadTwelvePositions(const Memory& memory)
{
    using namespace twelve;
    SegmentScreen screen;
    // The first character is in the highest pair of bytes, 22 and 23, and the last in bytes 0 and
    // 1, so the loop runs downwards to collect the patterns in reading order.
    for (int i = POSITIONS - 1; i >= 0; --i)
        screen.patterns.push_back(memory.Pattern(2 * i, TEXT));
    screen.date = TwoFields(
        {memory.One(22, 1), memory.Digit(20, UNITS), memory.Digit(18, DAY_TENS), memory.Digit(16, UNITS)},
        '-');
    screen.time = TwoFields({memory.Digit(14, TIME_TENS), memory.Digit(12, UNITS),
                             memory.Digit(10, TIME_TENS), memory.Digit(8, UNITS)},
                            ':');
    screen.number = {memory.One(5, 0), memory.Digit(4, NUMBER_TENS), memory.Digit(2, UNITS)};
    // Unlike the date and time, the number loses its blanks: "  7" becomes "7", and a dark number
    // becomes an empty string.
    std::erase(screen.number, ' ');
    // The lowest lit mark wins, so a pattern of 4 gives weekday 2. With no mark lit, nWeekday
    // keeps its initial value.
    if (const std::uint16_t wMarks = memory.Pattern(0, WEEKDAYS))
        screen.nWeekday = std::countr_zero(wMarks);
    screen.bColon = memory.Lit(11, 3);
    screen.bDateMarks = memory.Lit(15, 3) && memory.Lit(22, 0);
    screen.bIn = memory.Lit(7, 0);
    screen.bOut = memory.Lit(7, 1);
    return screen;
}

SegmentScreen ReadTenPositions(const Memory& memory)
{
    using namespace ten;
    SegmentScreen screen;
    screen.bFourteenSegments = true;
    // On this glass the characters lie in ascending order, from bytes 0 and 1 to bytes 18 and 19.
    for (int i = 0; i < POSITIONS; ++i)
        screen.patterns.push_back(memory.Pattern(2 * i, TEXT));
    screen.date = TwoFields(
        {memory.One(6, 0), memory.Digit(12, MONTH_UNITS), memory.Digit(24, TENS), memory.Digit(24, UNITS)},
        '-');
    screen.time = TwoFields(
        {memory.Digit(22, TENS), memory.Digit(22, UNITS), memory.Digit(20, TENS), memory.Digit(20, UNITS)},
        ':');
    screen.bColon = memory.Lit(20, 0);
    screen.bDateMarks = memory.Lit(19, 0) && memory.Lit(22, 0);
    screen.bIn = memory.Lit(8, 0);
    screen.bOut = memory.Lit(9, 0);
    screen.bUserOnline = memory.Lit(0, 0);
    screen.bUserOffline = memory.Lit(1, 0);
    screen.bSkypeOffline = memory.Lit(2, 0) && memory.Lit(4, 0);
    screen.bSkypeOnline = memory.Lit(3, 0) && memory.Lit(5, 0);
    return screen;
}

// Drops dark positions at both ends and keeps those in between. A wholly dark screen is already
// empty after the first loop, and the erase then has nothing to remove.
Patterns Trimmed(Patterns patterns)
{
    while (!patterns.empty() && patterns.back() == 0)
        patterns.pop_back();
    patterns.erase(patterns.begin(), std::ranges::find_if(patterns, std::identity()));
    return patterns;
}

}  // namespace

// Compares patterns, not characters, so two characters drawn with the same segments count as
// equal, and the place of the text on the glass doesn't matter. The seven-segment glass gets a
// second comparison with its patterns passed through WithNarrowM.
bool SegmentScreen::Shows(std::string_view expected) const
{
    const Patterns wanted = Trimmed(PatternsOf(expected, bFourteenSegments));
    return Trimmed(patterns) == wanted || (!bFourteenSegments && Trimmed(WithNarrowM(patterns)) == wanted);
}

SegmentScreen ReadSegments(Model model, std::uint16_t wFirmware, std::span<const std::uint8_t> bytes)
{
    SegmentScreen screen;
    const Glass glass = HardwareOf(model, wFirmware).glass;
    if (glass == Glass::SevenSegment)
        screen = ReadTwelvePositions(Memory(bytes));
    else if (glass == Glass::FourteenSegment)
        screen = ReadTenPositions(Memory(bytes));
    // The text comes last because it is derived from the patterns and the segment flag that the
    // branches above fill in. For any other kind of glass, it is made from those of a fresh
    // SegmentScreen.
    screen.text = ReadPatterns(screen.patterns, screen.bFourteenSegments);
    return screen;
}

}  // namespace velbrin::sim
