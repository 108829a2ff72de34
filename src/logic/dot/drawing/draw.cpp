#include "logic/dot/drawing/draw.h"

#include "foundation/app_module.h"
#include "foundation/clock.h"
#include "logic/dot/drawing/pictures.h"
#include "platform/unicode.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace velbrin {
namespace {

// However it is aligned, a line this wide overflows the screen just as any wider one does.
constexpr int MAX_LINE_WIDTH = 3 * DOT_SCREEN_WIDTH;

dotBitmap LoadPicture(const char* szPicture)
{
    dotBitmap picture;
    picture.LoadFromFile(szPicture, true);
    return picture;
}

void DrawPart(dotBitmap& target, const dotBitmap& source, const CRect& part, const CRect& rect,
              unsigned nAlign)
{
    dotBitmap cutout;
    cutout.CreateFromBitmap(source, part);
    target.dotDrawBitmapInRect(cutout, rect, nAlign);
}

// Lays the characters from the last to the first, right to left and row above row, until the top is reached.
template <class Char, class PictureOf>
void DrawBackwards(dotBitmap& target, const CRect& rect, const _chTString<Char>& strText, PictureOf pictureOf)
{
    int x = rect.right;
    int y = rect.bottom;
    int nRowHeight = 0;
    for (const Char* pNext = strText.end(); pNext != strText.begin();) {
        const dotBitmap& picture = pictureOf(*--pNext);
        if (x - picture.Width() < rect.left) {
            x = rect.right;
            y -= std::exchange(nRowHeight, 0);
        }
        if (y <= rect.top)
            return;
        x -= picture.Width();
        target.dotDrawBitmap(picture, x, y - picture.Height());
        nRowHeight = std::max(nRowHeight, picture.Height());
    }
}

}  // namespace

bool PictureExists(const char* szPicture)
{
    std::error_code error;
    return std::filesystem::exists(_Module.GetPathOf(szPicture).c_str(), error);
}

void DrawPicture(dotBitmap& target, const char* szPicture, const CRect& rect, unsigned nAlign)
{
    target.dotDrawBitmapInRect(LoadPicture(szPicture), rect, nAlign);
}

void DrawSubImage(dotBitmap& target, const char* szPicture, const CRect& rect, int nFrames, int nIndex)
{
    const dotBitmap strip = LoadPicture(szPicture);
    const int nHeight = strip.Height() / nFrames;
    const int nTop = nIndex % nFrames * nHeight;
    DrawPart(target, strip, {0, nTop, strip.Width(), nTop + nHeight}, rect, ALIGN_CENTER);
}

void DrawTextLine(dotBitmap& target, const ByteFont& font, const CRect& rect, const char* szText,
                  unsigned nAlign)
{
    dotBitmap scratch(DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT);
    CRect line;
    for (const unsigned short wUnit : Utf8ToUtf16(szText)) {
        const dotBitmap glyph = font.GlyphOf(wUnit);
        if (line.right < scratch.Width())
            scratch.dotDrawBitmap(glyph, line.right, 0);
        line.right = std::min(line.right + glyph.Width(), MAX_LINE_WIDTH);
        line.bottom = std::max(line.bottom, glyph.Height());
    }
    DrawPart(target, scratch, line, rect, nAlign);
}

void DrawDialDigit(dotBitmap& target, const CRect& rect, const char* szText)
{
    // Missing pictures never fill the rectangle: a long text must not cost a file access per character.
    std::map<char, dotBitmap> pictures;
    DrawBackwards<char>(target, rect, szText, [&](char character) -> const dotBitmap& {
        const auto [pEntry, bNew] = pictures.try_emplace(character);
        if (bNew)
            pEntry->second.LoadFromFile(DialDigitPicture(character), true);
        return pEntry->second;
    });
}

void DrawDialText(dotBitmap& target, const ByteFont& font, const CRect& rect, const char* szText)
{
    DrawBackwards(target, rect, Utf8ToUtf16(szText),
                  [&](unsigned short wUnit) { return font.GlyphOf(wUnit); });
}

void DrawDigitTime(dotBitmap& target, const CRect& rect)
{
    const LocalTime now = etlLocalTime();
    dotBitmap scratch(rect.Width(), rect.Height());
    int x = 0;
    for (const char character : _chTempString<char>("%.2d:%.2d", now.tm_hour, now.tm_min)) {
        const dotBitmap digit = LoadPicture(TimeDigitPicture(character));
        scratch.dotDrawBitmapInRect(digit, {x, 0, scratch.Width(), scratch.Height()}, ALIGN_VCENTER);
        x += digit.Width();
    }
    DrawPart(target, scratch, {0, 0, x, scratch.Height()}, rect, ALIGN_CENTER);
}

}  // namespace velbrin
