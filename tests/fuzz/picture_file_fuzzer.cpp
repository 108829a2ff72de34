// The input is a picture file. It loads as its bytes say, and is drawn in every way that a screen draws one.
#include "logic/dot/drawing/draw.h"
#include "logic/dot/drawing/list_window.h"
#include "logic/dot/drawing/pictures.h"
#include "tests/fuzz/fuzzer.h"

#include <endian.h>

namespace velbrin::test {
namespace {

// Holds the loader against a plain reading of the format: two little-endian 32-bit sides, width
// first, then one byte for each dot, row by row, lit unless it is zero.
void CheckLoad(std::string_view input)
{
    dotBitmap picture;
    const bool bWhole = picture.LoadFromFile(PICTURE_MUTE, true);

    // A file under eight bytes keeps these values, counts as too large and returns early. The
    // substr below would throw on it, as its start would lie past the end.
    std::uint32_t sides[2] = {UINT32_MAX, UINT32_MAX};
    if (input.size() >= sizeof sides)
        std::memcpy(sides, input.data(), sizeof sides);
    const std::int64_t nWidth = le32toh(sides[0]);
    const std::int64_t nHeight = le32toh(sides[1]);
    if (std::max(nWidth, nHeight) > dotBitmap::MAX_FILE_SIDE) {
        VELBRIN_CHECK(!bWhole && picture.Width() == 0 && picture.Height() == 0);
        return;
    }

    // The substr stops where the input ends. With sides 3 and 2 but only four dots, the picture
    // must still be 3 by 2, the load not whole, and the fourth dot at column 0 of row 1.
    const std::string_view dots = input.substr(sizeof sides, nWidth * nHeight);
    VELBRIN_CHECK(picture.Width() == nWidth && picture.Height() == nHeight);
    VELBRIN_CHECK(bWhole == (std::ssize(dots) == nWidth * nHeight));
    for (int i = 0; i < std::ssize(dots); ++i)
        VELBRIN_CHECK(picture.IsOn(i % picture.Width(), i / picture.Width()) == (dots[i] != 0));
}

void LinkDigits(const sim::ScratchFolder& folder)
{
    for (const char digit : std::string_view(DIAL_DIGITS)) {
        for (const auto& strName : {DialDigitPicture(digit), TimeDigitPicture(digit)})
            std::filesystem::create_symlink(folder / PICTURE_MUTE, folder / strName.c_str());
    }
}

}  // namespace

void Fuzz(std::string_view input, const sim::ScratchFolder& folder)
{
    // The folder outlives the input, and create_symlink throws if the name is taken, so this must
    // be asked before the picture is written.
    const bool bFirst = !PictureExists(PICTURE_MUTE);
    folder.Write(PICTURE_MUTE, input);
    if (bFirst)
        LinkDigits(folder);
    CheckLoad(input);

    dotBitmap screen(DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT);
    DrawPicture(screen, PICTURE_MUTE, SCREEN_RECT, ALIGN_TOP_LEFT);
    DrawPicture(screen, PICTURE_MUTE, SCREEN_RECT, ALIGN_RIGHT | ALIGN_BOTTOM);
    DrawPicture(screen, PICTURE_MUTE, IconRectOf(RowRect(1)));
    DrawSubImage(screen, PICTURE_MUTE, SCREEN_RECT, BATTERY_FRAMES, static_cast<int>(input.size()));
    DrawDialDigit(screen, SCREEN_RECT, "1111111111111111111111##");
    DrawDigitTime(screen, SCREEN_RECT);
}

}  // namespace velbrin::test
