// Small pictures and fonts for tests, as the content of their files, and ways to look at what was drawn.
//
//   folder.Write(PICTURE_MUTE, SolidPicture(10, 4));
#pragma once

#include "logic/dot/drawing/dot_bitmap.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace velbrin {

void PrintTo(const CRect& rect, std::ostream* pStream);

}  // namespace velbrin

namespace velbrin::test {

// Rows of equal length: '#' is on, '.' is off.
using Art = std::vector<std::string>;

// The header need not agree with the dots.
std::string DobFile(std::uint32_t nWidth, std::uint32_t nHeight, const std::string& strDots);

std::string SolidPicture(int nWidth, int nHeight);
std::string PictureOf(const Art& art);

// A font file of the given pictures; every other glyph is empty.
std::string FontOf(const std::map<char16_t, std::string>& glyphs);

Art ArtOf(const dotBitmap& bitmap, const CRect& rect);
Art ArtOf(const dotBitmap& bitmap);

// The smallest rectangle around the dots that are on; all zero when there are none.
CRect LitBounds(const dotBitmap& bitmap, const CRect& within);
CRect LitBounds(const dotBitmap& bitmap);

}  // namespace velbrin::test
