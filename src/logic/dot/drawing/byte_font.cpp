#include "logic/dot/drawing/byte_font.h"

#include "foundation/app_module.h"
#include "logic/dot/drawing/pictures.h"

namespace velbrin {

bool ByteFont::_Initialize()
{
    chFileStdio file;
    if (!file.Open(_Module.GetPathOf(FONT_FILE), chFileStdio::MODE_BINARY))
        return false;

    EmptyFont();
    dotBitmap bitmap;
    for (bool bWhole = true; bWhole && m_arrGlyphs.size() < GLYPH_COUNT;) {
        bWhole = bitmap.ReadFrom(file);
        AddGlyph(bitmap);
    }
    return true;
}

void ByteFont::EmptyFont()
{
    m_arrGlyphs.RemoveAll();
    m_arrWords.RemoveAll();
}

void ByteFont::AddGlyph(const dotBitmap& bitmap)
{
    const Glyph glyph{m_arrWords.size(), bitmap.Width(), bitmap.Height()};
    m_arrGlyphs.Add(glyph);
    m_arrWords.SetArraySize(glyph.nFirstWord + (glyph.nWidth + WORD_BITS - 1) / WORD_BITS * glyph.nHeight);

    Word* pWord = m_arrWords.data() + glyph.nFirstWord;
    for (int y = 0; y < glyph.nHeight; ++y) {
        for (int nLeft = 0; nLeft < glyph.nWidth; nLeft += WORD_BITS) {
            unsigned nDots = 0;
            for (int x = std::min(nLeft + WORD_BITS, glyph.nWidth) - 1; x >= nLeft; --x)
                nDots = nDots << 1 | (bitmap.IsOn(x, y) ? 1 : 0);
            *pWord++ = static_cast<Word>(nDots);
        }
    }
}

dotBitmap ByteFont::GlyphOf(unsigned short wUnit) const
{
    if (wUnit >= m_arrGlyphs.size())
        return {};
    const Glyph& glyph = m_arrGlyphs[wUnit];
    const int nWordsPerRow = (glyph.nWidth + WORD_BITS - 1) / WORD_BITS;

    dotBitmap bitmap(glyph.nWidth, glyph.nHeight);
    for (int y = 0; y < glyph.nHeight; ++y) {
        for (int x = 0; x < glyph.nWidth; ++x)
            bitmap.SetDot(
                x, y, m_arrWords[glyph.nFirstWord + y * nWordsPerRow + x / WORD_BITS] >> x % WORD_BITS & 1);
    }
    return bitmap;
}

}  // namespace velbrin
