#pragma once

#include "logic/dot/drawing/dot_bitmap.h"

namespace velbrin {

// One glyph for each UTF-16 code unit but the last. The font file is their dob records, back to back.
class ByteFont : public chObjArray<dotBitmap, 4> {
public:
    static constexpr int GLYPH_COUNT = 0xFFFF;

    // False, and nothing changes, when the file cannot be opened. From a damaged record on, and beyond the
    // end of a short file, the glyphs are empty.
    bool _Initialize();

    // Frees every glyph and hands the memory, many megabytes, back to the system.
    void EmptyFont();

    // 0 x 0 for a unit without a glyph.
    const dotBitmap& GlyphOf(unsigned short wUnit) const
    {
        return wUnit < size() ? (*this)[wUnit] : m_NoGlyph;
    }

private:
    dotBitmap m_NoGlyph;
};

}  // namespace velbrin
