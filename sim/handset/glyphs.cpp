#include "sim/handset/glyphs.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace velbrin::sim {
namespace {

struct Glyph {
    std::uint16_t wPattern;
    std::string_view characters;  // all that look like it, the likeliest first
};

constexpr Glyph SEVEN_SEGMENT_GLYPHS[] = {
    {0x00, " "},  {0x3F, "0ODQ"}, {0x06, "1I"}, {0x5B, "2Z"}, {0x4F, "3"},  {0x66, "4Y"}, {0x6D, "5S"},
    {0x7D, "6G"}, {0x07, "7"},    {0x7F, "8B"}, {0x6F, "9"},  {0x77, "AR"}, {0x39, "C["}, {0x79, "E"},
    {0x71, "F"},  {0x76, "HX"},   {0x0E, "J"},  {0x78, "K"},  {0x38, "L"},  {0x37, "NM"}, {0x73, "P"},
    {0x31, "T"},  {0x3E, "UVW"},  {0x0C, "#"},  {0x18, "*"},  {0x40, "-"},  {0x61, "<"},  {0x4C, ">"},
    {0x0F, "]"},  {0x01, "^"},    {0x08, "_"},
};

constexpr Glyph FOURTEEN_SEGMENT_GLYPHS[] = {
    {0x0000, " "}, {0x243F, "0"},  {0x0006, "1|"}, {0x00DB, "2"}, {0x00CF, "3"}, {0x00E6, "4"},
    {0x00ED, "5"}, {0x00FD, "6"},  {0x0007, "7"},  {0x00FF, "8"}, {0x00EF, "9"}, {0x00F7, "A"},
    {0x128F, "B"}, {0x0039, "C["}, {0x120F, "D"},  {0x00F9, "E"}, {0x00F1, "F"}, {0x00BD, "G"},
    {0x00F6, "H"}, {0x1209, "I"},  {0x000E, "J"},  {0x0C70, "K"}, {0x0038, "L"}, {0x0536, "M"},
    {0x0936, "N"}, {0x003F, "O"},  {0x00F3, "P"},  {0x083F, "Q"}, {0x08F3, "R"}, {0x0909, "S"},
    {0x1201, "T"}, {0x003E, "U"},  {0x2430, "V"},  {0x2836, "W"}, {0x2D00, "X"}, {0x018E, "Y"},
    {0x2409, "Z"}, {0x0030, "!"},  {0x0500, "\""}, {0x000C, "#"}, {0x12ED, "$"}, {0x2452, "%"},
    {0x2C61, "&"}, {0x0400, "'"},  {0x0C00, "("},  {0x2100, ")"}, {0x0018, "*"}, {0x12C0, "+"},
    {0x2000, ","}, {0x00C0, "-"},  {0x1000, "."},  {0x2400, "/"}, {0x1200, ":"}, {0x2020, ";"},
    {0x00E1, "<"}, {0x00C8, "="},  {0x00CC, ">"},  {0x1083, "?"}, {0x00FB, "@"}, {0x0900, "\\"},
    {0x000F, "]"}, {0x0023, "^"},  {0x0008, "_"},  {0x0079, "{"}, {0x008F, "}"}, {0x0001, "~"},
};

constexpr std::uint16_t ALL_SEVEN = 0x7F;
constexpr std::uint16_t STARBURST = 0x3FC0;
constexpr std::uint16_t WIDE_M[] = {0x33, 0x27};

// What seven segments alone would leave in doubt.
constexpr std::string_view KNOWN_WORDS[] = {"AUDIO", "ERROR",    "FINISHED",   "HELD",  "HOLD",
                                            "MUTE",  "NO SKYPE", "VOIP-PHONE", "VOLUME"};

std::span<const Glyph> GlyphsOf(bool bFourteenSegments)
{
    if (bFourteenSegments)
        return FOURTEEN_SEGMENT_GLYPHS;
    return SEVEN_SEGMENT_GLYPHS;
}

std::uint16_t PatternOf(unsigned char c, bool bFourteenSegments)
{
    for (const Glyph& glyph : GlyphsOf(bFourteenSegments)) {
        if (glyph.characters.find(static_cast<char>(std::toupper(c))) != std::string_view::npos)
            return glyph.wPattern;
    }
    if (bFourteenSegments)
        return STARBURST;
    return c > ALL_SEVEN ? c & ALL_SEVEN : ALL_SEVEN;
}

std::string_view LookAlikes(std::uint16_t wPattern, bool bFourteenSegments)
{
    const std::span<const Glyph> glyphs = GlyphsOf(bFourteenSegments);
    const auto glyph = std::ranges::find(glyphs, wPattern, &Glyph::wPattern);
    return glyph == glyphs.end() ? "?" : glyph->characters;
}

void ReadDigitsAmongLettersAsLetters(std::string& text)
{
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) != 0; };
    const auto isInWord = [](unsigned char c) { return std::isalnum(c) != 0; };
    for (auto word = text.begin(); word != text.end();) {
        const auto wordEnd = std::find_if_not(word, text.end(), isInWord);
        if (std::any_of(word, wordEnd, isLetter)) {
            std::transform(word, wordEnd, word, [&](char c) {
                const std::string_view lookAlikes = LookAlikes(PatternOf(c, false), false);
                return isLetter(c) || lookAlikes.size() == 1 ? c : lookAlikes[1];
            });
        }
        word = std::find_if(wordEnd, text.end(), isInWord);
    }
}

Patterns::const_iterator Find(const Patterns& patterns, std::span<const std::uint16_t> wanted)
{
    return std::search(patterns.begin(), patterns.end(), wanted.begin(), wanted.end());
}

}  // namespace

Patterns PatternsOf(std::string_view text, bool bFourteenSegments)
{
    Patterns patterns;
    for (const char c : text)
        patterns.push_back(PatternOf(c, bFourteenSegments));
    return patterns;
}

std::string ReadPatterns(const Patterns& patterns, bool bFourteenSegments)
{
    const Patterns narrow = bFourteenSegments ? patterns : WithNarrowM(patterns);
    std::string text;
    for (const std::uint16_t wPattern : narrow)
        text += LookAlikes(wPattern, bFourteenSegments).front();
    if (bFourteenSegments)
        return text;

    ReadDigitsAmongLettersAsLetters(text);
    for (const std::string_view word : KNOWN_WORDS) {
        if (const auto found = Find(narrow, PatternsOf(word, false)); found != narrow.end())
            text.replace(found - narrow.begin(), word.size(), word);
    }
    return text;
}

Patterns WithNarrowM(Patterns patterns)
{
    for (auto found = Find(patterns, WIDE_M); found != patterns.end(); found = Find(patterns, WIDE_M))
        std::ranges::copy(PatternsOf(" M", false), patterns.begin() + (found - patterns.cbegin()));
    return patterns;
}

}  // namespace velbrin::sim
