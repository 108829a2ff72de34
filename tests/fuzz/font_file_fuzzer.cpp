// The input is a font file, and the texts are made of its first glyphs.
#include "logic/dot/drawing/draw.h"
#include "logic/dot/drawing/list_window.h"
#include "logic/dot/drawing/pictures.h"
#include "tests/fuzz/fuzzer.h"

namespace velbrin::test {

void Fuzz(std::string_view input, const sim::ScratchFolder& folder)
{
    folder.Write(FONT_FILE, input);
    ByteFont font;
    VELBRIN_CHECK(font._Initialize());

    dotBitmap screen(DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT);
    for (const std::string& text : {std::string("\1\2\3\4\uFFFF\U0001F600"), std::string(100, '\1')}) {
        DrawTextLine(screen, font, SCREEN_RECT, text.c_str(), ALIGN_CENTER);
        DrawTextLine(screen, font, TextRectOf(RowRect(1)), text.c_str(), ALIGN_RIGHT | ALIGN_BOTTOM);
        DrawDialText(screen, font, SCREEN_RECT, text.c_str());
    }
}

}  // namespace velbrin::test
