// Makes the handsets' font file. A glyph comes from the first of these that has it:
//
//   SHEET        text art, each picture named after its character, as [U+0416]
//   SMALL_FONT   only for Latin, Greek and Cyrillic, with their punctuation; a letter that neither has is
//                shown as one of theirs (STAND_INS)
//   LARGE_FONT   every other script
#include "tools/pictures/text_art.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace velbrin::tools {
namespace {

constexpr unsigned GLYPH_COUNT = 0xFFFF;

// Both ends belong to the range.
struct UnitRange {
    unsigned nFirst;
    unsigned nLast;
};

constexpr UnitRange SMALL_UNITS[] = {
    {0x0020, 0x052F},  // Latin, Greek, Cyrillic
    {0x1C80, 0x1C8F},  // Cyrillic variants
    {0x1D00, 0x1DBF},  // phonetic letters
    {0x1E00, 0x1FFF},  // rarer accented Latin and Greek letters
    {0x2000, 0x214F},  // punctuation, currencies, letter-like signs
    {0x2183, 0x2184},  // reversed C
    {0x2C60, 0x2C7F},  // Latin of a few languages and of scholars
    {0xA640, 0xA69F},  // Old Cyrillic
    {0xA720, 0xA7FF},  // Latin of a few languages and of scholars
    {0xAB30, 0xAB6F},  // Latin of phoneticians
    {0xFB00, 0xFB06},  // Latin ligatures
    {0xFF21, 0xFF5A},  // full-width Latin
};

// Controls, joiners, direction marks and variation selectors, for which fonts hold labelled boxes.
constexpr UnitRange INVISIBLE_UNITS[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x200B, 0x200F},
    {0x2028, 0x202E}, {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
};

// Letters that neither the sheet nor the small font has, shown as their base letter without the mark, as the
// plain letter of a superscript, subscript or full-width one, or as a letter that looks the same. They still
// read as part of their word, which a glyph twice as high does not. A run gives the letters for the units
// from its first on; a unit that has a glyph of its own keeps it.
struct StandIns {
    unsigned nFirst;
    std::u16string_view strLetters;
};

constexpr StandIns STAND_INS[] = {
    {0x0226, u"AaEeOoOoOoOoYy"},  // with a dot above, a cedilla or two marks
    {0x023C, u"c"},
    {0x0245, u"Λ"},
    {0x02BA, u"″‘"},  // modifier letters that are marks
    {0x02CA, u"´`"},
    {0x02CD, u"_"},
    {0x02EE, u"”"},
    {0x0376, u"Ии"},  // Greek
    {0x037B, u"ɔ"},
    {0x037F, u"J"},
    {0x03ED, u"б"},
    {0x03F7, u"ÞþCM"},
    {0x03FD, u"Ɔ"},
    {0x0400, u"Е"},  // Cyrillic
    {0x040D, u"И"},
    {0x0450, u"е"},
    {0x045D, u"и"},
    {0x0461, u"ω"},
    {0x0470, u"ΨψӨөVvVv"},
    {0x047C, u"Ѡω"},
    {0x04AA, u"Çç"},
    {0x04C1, u"Жж"},
    {0x04D0, u"АаАаÆæЕе"},
    {0x04DA, u"ӘәЖжЗзƷʒ"},
    {0x04E4, u"ИиОо"},
    {0x04EA, u"ӨөЭэ"},
    {0x04F0, u"УуУуЧч"},
    {0x04F8, u"Ыы"},
    {0x0501, u"d"},
    {0x050C, u"Gɢ"},
    {0x0510, u"Ɛɛ"},
    {0x051A, u"QqWw"},
    {0x1C80, u"вдосттъѣꙋ"},  // Cyrillic variants
    {0x1D03, u"ʙс"},         // phonetic letters
    {0x1D06, u"ᴅ"},
    {0x1D08, u"ɜ"},
    {0x1D0B, u"кʟм"},
    {0x1D0F, u"о"},
    {0x1D13, u"ᴑ"},
    {0x1D15, u"ȣ"},
    {0x1D19, u"я"},
    {0x1D1B, u"т"},
    {0x1D1E, u"ᴝ"},
    {0x1D26, u"г"},
    {0x1D28, u"пᴘ"},
    {0x1D2B, u"лAÆB"},
    {0x1D30, u"DEƎGHIJKLMN"},
    {0x1D3C, u"OȢPRTUWaɐɑᴂbdeəɛɜg"},
    {0x1D4F, u"kmŋoɔᴖᴗptuᴝɯvᴥβγδφχiruvβγρφχ"},
    {0x1D6C, u"bdfmnprɾstz"},
    {0x1D78, u"н"},
    {0x1D7B, u"ɪɩpᴜʊbdfgklmnprsʃvxzaɑɗeɛɜəiɔʃuʒɒcɕðɜfɟɡɥɨɩɪɪʝɭlʟɱɰɲɳɴɵɸʂʃƫʉʊᴜʋʌzʐʑʒθ"},
    {0x1E00, u"AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIiKkKk"  // rarer accented Latin
             u"KkLlLlLlLlMmMmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRrSsSsSsSs"
             u"SsTtTtTtTtUuUuUuUuUuVvVvWwWwWwWwWwXxXxYyZzZzZzhtwyaſ"},
    {0x1E9F, u"δ"},
    {0x1EA0, u"AaAaÂâÂâÂâÂâÂâĂăĂăĂăĂăĂăEeEeEeÊêÊêÊêÊêÊêIiIi"  // Vietnamese, without the tone mark
             u"OoOoÔôÔôÔôÔôÔôƠơƠơƠơƠơƠơUuUuƯưƯưƯưƯưƯưYyYyYyYy"},
    {0x2107, u"Ɛ"},  // letter-like signs
    {0x210A, u"gHHHhħIIL"},
    {0x2119, u"P"},
    {0x211B, u"RR"},
    {0x2128, u"Z"},
    {0x212A, u"KÅBC"},
    {0x212F, u"eEF"},
    {0x2133, u"Mo"},
    {0x2139, u"i"},
    {0x213C, u"πγΓΠ"},
    {0x2145, u"Ddeij"},
    {0x2183, u"Ɔɔ"},             // reversed C
    {0x2C60, u"LlLPRatHhKkZz"},  // Latin of a few languages and of scholars
    {0x2C6E, u"M"},
    {0x2C71, u"vWwv"},
    {0x2C78, u"eɹo"},
    {0x2C7C, u"jVSZ"},
    {0xA640, u"ZzƵƶƧƨΙι"},  // Old Cyrillic
    {0xA64E, u"Ъъ"},
    {0xA662, u"ДдЛлМмОоОоꚘꚙ"},
    {0xA680, u"ДдЅѕ"},
    {0xA688, u"ДдТтТтЦцТт"},
    {0xA694, u"ҺһШш"},
    {0xA69A, u"Ооъь"},
    {0xA726, u"Hh"},  // Latin of a few languages and of scholars
    {0xA72E, u"Ꜭꜭ"},
    {0xA73A, u"Ꜹꜹ"},
    {0xA73E, u"ƆɔKkKkKk"},
    {0xA748, u"LlOoOo"},
    {0xA750, u"PpPpPpQqQq"},
    {0xA75E, u"Vv"},
    {0xA764, u"ÞþÞþ"},
    {0xA76A, u"Ȝ"},
    {0xA770, u"ꝯdlmnrʀt"},
    {0xA78E, u"l"},
    {0xA790, u"NnCcchBbFf"},
    {0xA7A0, u"GgKkNnRrSsHЗ"},
    {0xA7AD, u"LI"},
    {0xA7B2, u"JΧ"},
    {0xA7B5, u"β"},
    {0xA7B7, u"ωUuAaIiUuOoWwCSZDdSs"},
    {0xA7D8, u"Ss"},
    {0xA7F2, u"CFQ"},
    {0xA7F8, u"Ħœш"},
    {0xA7FD, u"WI"},
    {0xAB30, u"ɑ"},  // Latin of phoneticians
    {0xAB32, u"eeefɡlllmnŋooɔ"},
    {0xAB41, u"ᴔᴔ"},
    {0xAB44, u"ꭃ"},
    {0xAB46, u"ʀr"},
    {0xAB49, u"rꭈ"},
    {0xAB4C, u"ꭋ"},
    {0xAB4E, u"uʉ"},
    {0xAB52, u"uχχχxxxxy"},
    {0xAB5C, u"hlɫu"},
    {0xAB61, u"ѥ"},
    {0xAB66, u"ʣʦɹʍ"},
    {0xFF21, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},  // full-width Latin
    {0xFF41, u"abcdefghijklmnopqrstuvwxyz"},
};

unsigned StandInFor(unsigned nUnit)
{
    for (const auto& [nFirst, strLetters] : STAND_INS) {
        if (nUnit >= nFirst && nUnit - nFirst < strLetters.size())
            return strLetters[nUnit - nFirst];
    }
    return nUnit;
}

bool IsIn(std::span<const UnitRange> ranges, unsigned nUnit)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const UnitRange& range) { return nUnit >= range.nFirst && nUnit <= range.nLast; });
}

// A bitmap font of one size.
class BitmapFont {
public:
    BitmapFont() { FT_Init_FreeType(&m_Library); }
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;
    ~BitmapFont() { FT_Done_FreeType(m_Library); }

    bool Open(const char* szFile)
    {
        const bool bOpen = FT_New_Face(m_Library, szFile, 0, &m_Face) == 0 && FT_Select_Size(m_Face, 0) == 0;
        if (!bOpen)
            std::cerr << szFile << ": cannot be read as a bitmap font\n";
        return bOpen;
    }

    // The whole character cell, so that glyphs laid side by side share their base line.
    std::optional<Picture> GlyphOf(unsigned nUnit) const
    {
        const FT_UInt nIndex = FT_Get_Char_Index(m_Face, nUnit);
        if (nIndex == 0 || FT_Load_Glyph(m_Face, nIndex, FT_LOAD_DEFAULT) != 0)
            return std::nullopt;

        const FT_GlyphSlotRec& slot = *m_Face->glyph;
        const int nAscent = ToDots(m_Face->size->metrics.ascender);
        const int nWidth = ToDots(slot.advance.x);
        const int nHeight = ToDots(m_Face->size->metrics.height);
        Picture glyph{static_cast<unsigned>(nWidth), static_cast<unsigned>(nHeight), {}};
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x)
                glyph.strDots +=
                    IsOn(slot.bitmap, x - slot.bitmap_left, y - nAscent + slot.bitmap_top) ? '\1' : '\0';
        return glyph;
    }

private:
    static int ToDots(FT_Pos nSixtyFourths) { return static_cast<int>(nSixtyFourths / 64); }

    static bool IsOn(const FT_Bitmap& bitmap, int x, int y)
    {
        return x >= 0 && x < static_cast<int>(bitmap.width) && y >= 0 && y < static_cast<int>(bitmap.rows) &&
               bitmap.buffer[y * bitmap.pitch + x / 8] & 0x80 >> x % 8;
    }

    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;  // the library's
};

std::string NameOf(unsigned nUnit)
{
    char szName[16];
    std::snprintf(szName, sizeof szName, "U+%04X", nUnit);
    return szName;
}

// Some glyphs of the small font fill their cell and would run into the next one.
Picture WithGap(const Picture& glyph)
{
    Picture wider{glyph.nWidth + 1, glyph.nHeight, {}};
    bool bTouches = false;
    for (unsigned y = 0; y < glyph.nHeight; ++y) {
        const std::string strRow = glyph.strDots.substr(y * glyph.nWidth, glyph.nWidth);
        bTouches = bTouches || strRow.ends_with('\1');
        wider.strDots += strRow + '\0';
    }
    return bTouches ? wider : glyph;
}

struct FontSources {
    PicturesByName drawn;
    BitmapFont small;
    BitmapFont large;

    Picture GlyphOf(unsigned nUnit) const
    {
        if (const auto pEntry = drawn.find(NameOf(nUnit)); pEntry != drawn.end())
            return pEntry->second;
        if (IsIn(INVISIBLE_UNITS, nUnit))
            return {};
        if (IsIn(SMALL_UNITS, nUnit)) {
            for (const unsigned nCandidate : {nUnit, StandInFor(nUnit)}) {
                if (const auto pEntry = drawn.find(NameOf(nCandidate)); pEntry != drawn.end())
                    return pEntry->second;
                if (const auto glyph = small.GlyphOf(nCandidate))
                    return WithGap(*glyph);
            }
        }
        return large.GlyphOf(nUnit).value_or(Picture{});
    }
};

}  // namespace
}  // namespace velbrin::tools

int main(int argc, char* argv[])
{
    using namespace velbrin::tools;

    if (argc != 5) {
        std::cerr << "usage: make_font OUTPUT SHEET SMALL_FONT LARGE_FONT\n";
        return EXIT_FAILURE;
    }

    FontSources sources;
    if (!ReadSheet(argv[2], sources.drawn) || !sources.small.Open(argv[3]) || !sources.large.Open(argv[4]))
        return EXIT_FAILURE;

    std::string strFont;
    for (unsigned nUnit = 0; nUnit < GLYPH_COUNT; ++nUnit)
        strFont += sources.GlyphOf(nUnit).ToDob();
    return WriteFile(argv[1], strFont) ? EXIT_SUCCESS : EXIT_FAILURE;
}
