/*
 * Expands two short glyph lists into 256-entry tables at compile time, so that showing a character
 * is a single look-up. Bit n of a pattern lights segment n of the drawing in the header. The two
 * look-ups differ from code 0x80 up: the seven-segment one bypasses its table there, the
 * fourteen-segment one does not.
 */
#include "device/peripherals/segment_font.h"

#include <array>
#include <span>

namespace velbrin {
namespace {

struct Glyph {
    // Unsigned because MakeFont uses it as an array index.
    unsigned char character;
    std::uint16_t wPattern;
};

constexpr Glyph GLYPHS_7[] = {
    {' ', 0x00}, {'#', 0x0C}, {'*', 0x18}, {'-', 0x40}, {'0', 0x3F}, {'1', 0x06}, {'2', 0x5B}, {'3', 0x4F},
    {'4', 0x66}, {'5', 0x6D}, {'6', 0x7D}, {'7', 0x07}, {'8', 0x7F}, {'9', 0x6F}, {'<', 0x61}, {'>', 0x4C},
    {'A', 0x77}, {'B', 0x7F}, {'C', 0x39}, {'D', 0x3F}, {'E', 0x79}, {'F', 0x71}, {'G', 0x7D}, {'H', 0x76},
    {'I', 0x06}, {'J', 0x0E}, {'K', 0x78}, {'L', 0x38}, {'M', 0x37}, {'N', 0x37}, {'O', 0x3F}, {'P', 0x73},
    {'Q', 0x3F}, {'R', 0x77}, {'S', 0x6D}, {'T', 0x31}, {'U', 0x3E}, {'V', 0x3E}, {'W', 0x3E}, {'X', 0x76},
    {'Y', 0x66}, {'Z', 0x5B}, {'[', 0x39}, {']', 0x0F}, {'^', 0x01}, {'_', 0x08},
};

constexpr Glyph GLYPHS_14[] = {
    {' ', 0x0000},  {'!', 0x0030}, {'"', 0x0500}, {'#', 0x000C}, {'$', 0x12ED},  {'%', 0x2452}, {'&', 0x2C61},
    {'\'', 0x0400}, {'(', 0x0C00}, {')', 0x2100}, {'*', 0x0018}, {'+', 0x12C0},  {',', 0x2000}, {'-', 0x00C0},
    {'.', 0x1000},  {'/', 0x2400}, {'0', 0x243F}, {'1', 0x0006}, {'2', 0x00DB},  {'3', 0x00CF}, {'4', 0x00E6},
    {'5', 0x00ED},  {'6', 0x00FD}, {'7', 0x0007}, {'8', 0x00FF}, {'9', 0x00EF},  {':', 0x1200}, {';', 0x2020},
    {'<', 0x00E1},  {'=', 0x00C8}, {'>', 0x00CC}, {'?', 0x1083}, {'@', 0x00FB},  {'A', 0x00F7}, {'B', 0x128F},
    {'C', 0x0039},  {'D', 0x120F}, {'E', 0x00F9}, {'F', 0x00F1}, {'G', 0x00BD},  {'H', 0x00F6}, {'I', 0x1209},
    {'J', 0x000E},  {'K', 0x0C70}, {'L', 0x0038}, {'M', 0x0536}, {'N', 0x0936},  {'O', 0x003F}, {'P', 0x00F3},
    {'Q', 0x083F},  {'R', 0x08F3}, {'S', 0x0909}, {'T', 0x1201}, {'U', 0x003E},  {'V', 0x2430}, {'W', 0x2836},
    {'X', 0x2D00},  {'Y', 0x018E}, {'Z', 0x2409}, {'[', 0x0039}, {'\\', 0x0900}, {']', 0x000F}, {'^', 0x0023},
    {'_', 0x0008},  {'{', 0x0079}, {'|', 0x0006}, {'}', 0x008F}, {'~', 0x0001},
};

constexpr std::uint16_t NO_GLYPH_7 = 0x7F;
// Bits 6 to 13: both middle bars and the six inner strokes, with the outer ring 0 to 5 dark.
constexpr std::uint16_t NO_GLYPH_14 = 0x3FC0;
constexpr unsigned char FIRST_RAW_PATTERN = 0x80;

using Font = std::array<std::uint16_t, 256>;

constexpr Font MakeFont(std::span<const Glyph> glyphs, std::uint16_t wNoGlyph)
{
    Font font{};
    // Has to come before the glyphs, which then overwrite the fallback wherever the list has an
    // entry.
    font.fill(wNoGlyph);
    font[0] = 0;
    for (const Glyph& glyph : glyphs)
        font[glyph.character] = glyph.wPattern;
    // Runs last because it copies finished upper-case patterns. A lower-case entry in a list would
    // be overwritten here; '{' to '~' lie beyond 'z' and keep their own.
    for (int nLetter = 0; nLetter <= 'z' - 'a'; ++nLetter)
        font['a' + nLetter] = font['A' + nLetter];
    return font;
}

constexpr Font FONT_7 = MakeFont(GLYPHS_7, NO_GLYPH_7);
constexpr Font FONT_14 = MakeFont(GLYPHS_14, NO_GLYPH_14);

}  // namespace

std::uint8_t Text2Bit8(char character)
{
    const auto nCode = static_cast<unsigned char>(character);
    // The test needs the unsigned code, as a plain char may be negative from 0x80 up. 'a' gives
    // 0x77 from the table, while 0x86 comes back as 0x86.
    return nCode >= FIRST_RAW_PATTERN ? nCode : static_cast<std::uint8_t>(FONT_7[nCode]);
}

std::uint16_t Text2Bit16(char character)
{
    return FONT_14[static_cast<unsigned char>(character)];
}

}  // namespace velbrin
