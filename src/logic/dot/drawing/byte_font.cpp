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
    m_File = std::move(file);
    dotBitmap glyph;
    for (long nOffset = 0; m_arrOffsets.size() < GLYPH_COUNT; nOffset += glyph.SizeInFile()) {
        m_arrOffsets.Add(nOffset);
        if (!glyph.ReadFrom(m_File))
            break;
    }
    return true;
}

void ByteFont::EmptyFont()
{
    m_arrOffsets.RemoveAll();
    m_File = {};
    m_mapGlyphs.clear();
}

const dotBitmap& ByteFont::GlyphOf(unsigned short wUnit) const
{
    const auto [pEntry, bNew] = m_mapGlyphs.try_emplace(wUnit);
    if (bNew && wUnit < m_arrOffsets.size() && m_File.Seek(m_arrOffsets[wUnit]))
        pEntry->second.ReadFrom(m_File);
    return pEntry->second;
}

}  // namespace velbrin
