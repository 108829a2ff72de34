#include "logic/dot/drawing/byte_font.h"

#include "foundation/app_module.h"
#include "logic/dot/drawing/pictures.h"
#include "platform/memory.h"

namespace velbrin {

bool ByteFont::_Initialize()
{
    chFileStdio file;
    if (!file.Open(_Module.GetPathOf(FONT_FILE), chFileStdio::MODE_BINARY))
        return false;

    RemoveAll();
    SetArraySize(GLYPH_COUNT);
    for (dotBitmap& glyph : *this) {
        if (!glyph.ReadFrom(file))
            break;
    }
    return true;
}

void ByteFont::EmptyFont()
{
    RemoveAll();
    ReleaseFreeMemory();
}

}  // namespace velbrin
