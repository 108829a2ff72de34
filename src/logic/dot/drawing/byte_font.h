#pragma once

#include "logic/dot/drawing/dot_bitmap.h"

#include <map>

namespace velbrin {

// One glyph for each UTF-16 code unit but the last. The font file is their dob records, back to back. Of its
// many megabytes a handset shows a few dozen glyphs, so the file stays open and each is read at its first
// use.
class ByteFont {
public:
    static constexpr int GLYPH_COUNT = 0xFFFF;

    // False, and nothing changes, when the file cannot be opened. From a damaged record on, and beyond the
    // end of a short file, the glyphs are empty.
    bool _Initialize();

    // Frees every glyph and closes the file.
    void EmptyFont();

    // 0 x 0 for a unit without a glyph. Valid until the font is loaded again or emptied.
    const dotBitmap& GlyphOf(unsigned short wUnit) const;

private:
    _chObjArray<long, 4096> m_arrOffsets;  // of the records in the file
    mutable chFileStdio m_File;
    mutable std::map<unsigned short, dotBitmap> m_mapGlyphs;
};

}  // namespace velbrin
