#pragma once

#include "logic/dot/drawing/dot_bitmap.h"

#include <cstdint>

namespace velbrin {

// One glyph for each UTF-16 code unit but the last. The font file is their dob records, back to back. In
// memory a dot is a bit, which makes 2 MB of the file's 14.
class ByteFont {
public:
    static constexpr int GLYPH_COUNT = 0xFFFF;

    // False, and nothing changes, when the file cannot be opened. From a damaged record on, and beyond the
    // end of a short file, the glyphs are empty.
    bool _Initialize();

    // Frees every glyph.
    void EmptyFont();

    // 0 x 0 for a unit without a glyph.
    dotBitmap GlyphOf(unsigned short wUnit) const;

private:
    // Each row of a glyph takes whole words, with its leftmost dot in the lowest bit.
    using Word = std::uint16_t;
    static constexpr int WORD_BITS = 16;

    struct Glyph {
        int nFirstWord;
        int nWidth;
        int nHeight;
    };

    void AddGlyph(const dotBitmap& bitmap);

    _chObjArray<Glyph, 4096> m_arrGlyphs;
    _chObjArray<Word, 65536> m_arrWords;
};

}  // namespace velbrin
