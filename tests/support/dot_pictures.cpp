/*
 * Builds picture and font files byte by byte, and turns bitmaps back into text rows or bounds. A
 * picture is its width and height, then one byte for each dot, row by row; a font is a run of such
 * pictures in which the position is the character.
 */
#include "tests/support/dot_pictures.h"

#include <algorithm>

namespace velbrin {

void PrintTo(const CRect& rect, std::ostream* pStream)
{
    *pStream << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

}  // namespace velbrin

namespace velbrin::test {

std::string DobFile(std::uint32_t nWidth, std::uint32_t nHeight, const std::string& strDots)
{
    std::string strFile;
    // Lowest byte first: a width of 10 becomes 0A 00 00 00.
    for (const std::uint32_t nSide : {nWidth, nHeight})
        for (const int nShift : {0, 8, 16, 24})
            strFile += static_cast<char>(nSide >> nShift);
    return strFile + strDots;
}

std::string SolidPicture(int nWidth, int nHeight)
{
    return DobFile(nWidth, nHeight, std::string(nWidth * nHeight, '\1'));
}

std::string PictureOf(const Art& art)
{
    std::string strDots;
    for (const std::string& strRow : art)
        for (const char dot : strRow)
            strDots += dot == '#' ? '\1' : '\0';
    // The first row gives the width, so the art needs at least one row.
    return DobFile(art.front().size(), art.size(), strDots);
}

std::string FontOf(const std::map<char16_t, std::string>& glyphs)
{
    std::string strFile;
    int nNextUnit = 0;
    for (const auto& [unit, strGlyph] : glyphs) {
        // The map is sorted, so gaps are filled on the way: a font with just 'A' (65) starts with
        // 65 empty pictures.
        for (; nNextUnit < unit; ++nNextUnit)
            strFile += SolidPicture(0, 0);
        strFile += strGlyph;
        ++nNextUnit;
    }
    return strFile;
}

Art ArtOf(const dotBitmap& bitmap, const CRect& rect)
{
    Art art(rect.Height());
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            art[y - rect.top] += bitmap.IsOn(x, y) ? '#' : '.';
    return art;
}

Art ArtOf(const dotBitmap& bitmap)
{
    return ArtOf(bitmap, {0, 0, bitmap.Width(), bitmap.Height()});
}

CRect LitBounds(const dotBitmap& bitmap, const CRect& within)
{
    // Starts inside out, so the first lit dot sets all four sides. Within {0, 0, 10, 4}, a lone
    // dot at (3, 2) turns {10, 4, 0, 0} into {3, 2, 4, 3}. Right and bottom are exclusive.
    CRect bounds{within.right, within.bottom, within.left, within.top};
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            if (bitmap.IsOn(x, y))
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                          y + 1};
        }
    }
    return bounds.IsEmpty() ? CRect{} : bounds;
}

CRect LitBounds(const dotBitmap& bitmap)
{
    return LitBounds(bitmap, {0, 0, bitmap.Width(), bitmap.Height()});
}

}  // namespace velbrin::test
