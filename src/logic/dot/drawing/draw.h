// What the dot-matrix screens are drawn with. Nothing is kept between calls: a picture is read from its file
// each time. A missing picture or glyph, and a text that is not UTF-8, draw nothing.
#pragma once

#include "device/codes.h"
#include "logic/dot/drawing/byte_font.h"

namespace velbrin {

inline constexpr CRect SCREEN_RECT{0, 0, DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT};

bool PictureExists(const char* szPicture);

void DrawPicture(dotBitmap& target, const char* szPicture, const CRect& rect, unsigned nAlign = ALIGN_CENTER);

// One frame of a strip of nFrames, centred. The index counts round.
void DrawSubImage(dotBitmap& target, const char* szPicture, const CRect& rect, int nFrames, int nIndex);

// One line, its glyphs level at the top. Of a line too wide for the screen the beginning shows.
void DrawTextLine(dotBitmap& target, const ByteFont& font, const CRect& rect, const char* szText,
                  unsigned nAlign);

// A text in dial digit pictures. It ends at the bottom right and wraps upward; its beginning may be lost.
void DrawDialDigit(dotBitmap& target, const CRect& rect, const char* szText);

// The same layout in the font's glyphs.
void DrawDialText(dotBitmap& target, const ByteFont& font, const CRect& rect, const char* szText);

// The local time in clock digit pictures, centred.
void DrawDigitTime(dotBitmap& target, const CRect& rect);

}  // namespace velbrin
