/*
 * Checks how picture and font files are loaded and drawn, on bitmaps in memory and without a
 * handset. The Drawing fixture writes small files into a scratch folder, draws from them and
 * compares the dots as text art or by the bounds of what is lit. BuiltFont loads the font of the
 * bundle instead and looks at its letters. The ListWindow tests need no bitmap, because the
 * function under test hands each row to a callback.
 */
#include "foundation/app_module.h"
#include "logic/dot/drawing/list_window.h"
#include "logic/dot/drawing/page_image.h"
#include "logic/dot/drawing/pictures.h"
#include "sim/scratch_folder.h"
#include "sim/virtual_clock.h"
#include "tests/support/dot_pictures.h"

#include <iomanip>
#include <sstream>

#include <glib.h>
#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

using namespace std::string_literals;

constexpr char PICTURE[] = "PhoneAbout/Test.dob";

struct Drawing : testing::Test {
    // Names such as PICTURE are looked up in the folder of the program path, so this leads them to
    // the scratch folder. No file called program is needed for that.
    Drawing() { _Module.SetProgramPath((folder / "program").c_str()); }

    dotBitmap Load(const std::string& strFile)
    {
        folder.Write(PICTURE, strFile);
        dotBitmap picture;
        picture.LoadFromFile(PICTURE, true);
        return picture;
    }

    void LoadFont(const std::string& strFile)
    {
        folder.Write(FONT_FILE, strFile);
        // In a helper, a failed ASSERT leaves the helper alone; the test that called it runs on.
        ASSERT_TRUE(font._Initialize());
    }

    void Clear() { screen.Create(104, 48); }

    sim::ScratchFolder folder;
    dotBitmap screen{104, 48};
    ByteFont font;
};

TEST_F(Drawing, APictureFileLoadsAsFarAsItIsSound)
{
    // A file holds width and height as 32-bit little-endian numbers, then one byte per dot, row by
    // row, where anything but 0 is lit: 1, 0, 0xFF is "#.#". The s suffix keeps the zero bytes in
    // the literal.
    const struct {
        std::string strFile;
        bool bComplete;
        // Missing dots stay off and the size is kept, as with 4 of 6 dots. Impossible sizes give
        // an empty picture: 0x10000 * 0x10000 is 2^32, which would wrap to 0 in 32 bits, and 30000
        // x 30000 would need 900 million dots.
        Art art;
    } cases[] = {
        {"\3\0\0\0\2\0\0\0\1\0\xFF\0\2\0"s, true, {"#.#", ".#."}},
        {DobFile(300, 1, std::string(300, '\1')), true, {std::string(300, '#')}},
        {DobFile(7, 0, ""), true, {}},
        {DobFile(3, 2, "\1\1\1\1"), false, {"###", "#.."}},
        {"\1\0\0\0\1\0\0"s, false, {}},
        {DobFile(-1, -1, "\1"), false, {}},
        {DobFile(0, -1, ""), false, {}},
        {DobFile(0x10000, 0x10000, ""), false, {}},
        {DobFile(30000, 30000, "\1"), false, {}},
    };
    for (const auto& [strFile, bComplete, art] : cases) {
        SCOPED_TRACE(testing::PrintToString(strFile));
        // Starts with other contents, so anything left over from the earlier picture would show.
        dotBitmap picture = Load(SolidPicture(5, 5));
        folder.Write(PICTURE, strFile);
        EXPECT_EQ(picture.LoadFromFile((folder / PICTURE).c_str(), false), bComplete);
        EXPECT_EQ(ArtOf(picture), art);
    }
}

TEST_F(Drawing, AMissingPictureIsEmpty)
{
    dotBitmap picture = Load(SolidPicture(5, 5));
    EXPECT_TRUE(PictureExists(PICTURE));
    EXPECT_FALSE(PictureExists(PICTURE_MUTE));
    EXPECT_FALSE(picture.LoadFromFile(PICTURE_MUTE, true));
    EXPECT_EQ(ArtOf(picture), Art{});
}

TEST_F(Drawing, ACopyIsOpaqueAndAlwaysShowsTheBeginningOfItsSource)
{
    const dotBitmap source = Load(PictureOf({".#.", "..#"}));
    // A negative position shortens the copy but does not shift the source. At x = -1, 3 - 1 = 2
    // columns are drawn at the left edge, and they are the first two of the source, not the last
    // two.
    const struct {
        int x, y;
        Art art;
    } cases[] = {
        {1, 1, {"####", "#.#.", "#..#"}},  {3, 2, {"####", "####", "###."}},
        {-1, 0, {".###", "..##", "####"}}, {0, -1, {".#.#", "####", "####"}},
        {-3, 0, {"####", "####", "####"}}, {9, 0, {"####", "####", "####"}},
    };
    for (const auto& [x, y, art] : cases) {
        dotBitmap target = Load(SolidPicture(4, 3));
        target.dotDrawBitmap(source, x, y);
        EXPECT_EQ(ArtOf(target), art) << x << ", " << y;
    }
}

TEST_F(Drawing, APictureIsPlacedByItsAlignment)
{
    // In nAlign, 2 is right and 8 is bottom, and centring wins when all four bits are set. A
    // picture larger than its rectangle sticks out on both sides: 19 dots in 16 start at 16 + (16
    // - 19) / 2 = 15, as the division rounds toward zero.
    const struct {
        int nWidth;
        CRect rect;
        unsigned nAlign;
        CRect lit;
    } cases[] = {
        {20, {3, 5, 104, 48}, 0, {3, 5, 23, 15}},    {20, {3, 5, 104, 48}, 2, {84, 5, 104, 15}},
        {20, {3, 5, 104, 48}, 8, {3, 38, 23, 48}},   {20, {3, 5, 104, 48}, 15, {43, 21, 63, 31}},
        {19, {16, 16, 32, 23}, 5, {15, 15, 34, 25}}, {110, {0, 0, 104, 48}, 5, {0, 19, 104, 29}},
    };
    for (const auto& [nWidth, rect, nAlign, lit] : cases) {
        Clear();
        folder.Write(PICTURE, SolidPicture(nWidth, 10));
        DrawPicture(screen, PICTURE, rect, nAlign);
        EXPECT_EQ(LitBounds(screen), lit);
    }
}

TEST_F(Drawing, ACutoutIsOffWhereItReachesBeyondItsSource)
{
    const dotBitmap source = Load(PictureOf({"#.#", ".##"}));
    screen.CreateFromBitmap(source, {1, 1, 5, 3});
    EXPECT_EQ(ArtOf(screen), (Art{"##..", "...."}));
    // The size stays 3 x 2, but the source's first dots move to the corner: 2 columns of 1 row are
    // copied and the rest is off.
    screen.CreateFromBitmap(source, {-1, -1, 2, 1});
    EXPECT_EQ(ArtOf(screen), (Art{"#..", "..."}));
}

TEST_F(Drawing, InvertingClipsTheCallersRectangleAndFlipsTheLowestBit)
{
    // Flipping the lowest bit turns 0xFF into 0xFE, which is not 0, so that dot stays lit.
    dotBitmap picture = Load(DobFile(3, 2, "\0\1\xFF\0\1\0"s));
    CRect rect{-5, -1, 200, 1};
    picture.InvertRect(rect);
    EXPECT_EQ(rect, (CRect{0, 0, 3, 1}));
    EXPECT_EQ(ArtOf(picture), (Art{"#.#", ".#."}));
}

TEST_F(Drawing, AFrameIncludesItsCornersAndStaysInsideTheBitmap)
{
    // Right and bottom belong to the frame, unlike in FillRect: {1, 0, 3, 2} covers columns 1 to
    // 3. With left and right exchanged, the two upright sides are drawn but no top or bottom.
    const std::pair<CRect, Art> cases[] = {
        {{1, 0, 3, 2}, {".###.", ".#.#.", ".###.", "....."}},
        {{-9, -9, 200, 100}, {"#####", "#...#", "#...#", "#####"}},
        {{3, 1, 1, 2}, {".....", ".#.#.", ".#.#.", "....."}},
        {{7, 6, 9, 9}, {".....", ".....", ".....", "....."}},
        {{-9, -9, -2, -2}, {".....", ".....", ".....", "....."}},
    };
    for (const auto& [rect, art] : cases) {
        screen.Create(5, 4);
        screen.DrawRectFrame(rect);
        EXPECT_EQ(ArtOf(screen), art);
    }
}

TEST_F(Drawing, ThePageImageHoldsEightRowsInEachByte)
{
    screen.FillRect({3, 9, 4, 10});
    screen.FillRect({103, 44, 200, 200});
    screen.dotDrawBitmap(Load(DobFile(1, 1, "\x80")), 0, 0);
    PageImage expected{};
    // A dot goes to byte y / 8 * 104 + x, bit y % 8. Thus (3, 9) is bit 1 of byte 107, and rows 44
    // to 47 of column 103 are the upper four bits of byte 623. The dot of value 0x80 counts as a
    // single bit.
    expected[0] = 0x01;
    expected[107] = 0x02;
    expected[623] = 0xF0;
    EXPECT_EQ(PackPageImage(screen), expected);
}

TEST_F(Drawing, TheFontHasAGlyphForEveryUnitButTheLastUntilItIsEmptied)
{
    EXPECT_FALSE(font._Initialize());
    LoadFont(FontOf({{0xFFFE, SolidPicture(2, 1)}, {0xFFFF, SolidPicture(3, 1)}}));
    EXPECT_EQ(ArtOf(font.GlyphOf(0xFFFE)), Art{"##"});
    EXPECT_EQ(font.GlyphOf(0xFFFF).Width(), 0);

    font.EmptyFont();
    EXPECT_EQ(font.GlyphOf(0xFFFE).Width(), 0);
}

TEST_F(Drawing, AGlyphOfAnyWidthKeepsItsDots)
{
    // Records follow one another in the order of their units, so the second is glyph 1. Its dots
    // in columns 15 to 17 lie on both sides of the 16th column, where a row kept in 16 bits would
    // end.
    std::string strDots(2 * 18, '\0');
    strDots[0] = strDots[15] = strDots[17] = strDots[18 + 16] = 1;
    LoadFont(SolidPicture(3, 2) + DobFile(18, 2, strDots));
    EXPECT_EQ(ArtOf(font.GlyphOf(1)), (Art{"#..............#.#", "................#."}));
}

TEST_F(Drawing, ADamagedRecordEndsTheFont)
{
    const std::string strGlyph = SolidPicture(1, 1);
    LoadFont(strGlyph + strGlyph + strGlyph);
    // The third record is sound but comes after the damaged one, so it is not read. The three
    // glyphs loaded before must be gone as well.
    LoadFont(strGlyph + DobFile(-2, 1, "") + strGlyph);
    EXPECT_EQ(font.GlyphOf(0).Width(), 1);
    EXPECT_EQ(font.GlyphOf(1).Width(), 0);
    EXPECT_EQ(font.GlyphOf(2).Width(), 0);
}

// The font that the build makes.
struct BuiltFont : testing::Test {
    BuiltFont()
    {
        _Module.SetProgramPath(VELBRIN_BUNDLE_DIR "/velbrin");
        // A constructor cannot use ASSERT_TRUE, because that returns from the function it is in.
        EXPECT_TRUE(font._Initialize());
    }

    ByteFont font;
};

TEST_F(BuiltFont, NoLatinGreekOrCyrillicLetterIsHigherThanTheSmallFace)
{
    constexpr int SMALL_FACE_HEIGHT = 7;
    std::ostringstream tooHigh;
    for (gunichar nUnit = 0; nUnit <= 0xFFFF; ++nUnit) {
        const GUnicodeScript script = g_unichar_get_script(nUnit);
        const bool bOfTheSmallFace = script == G_UNICODE_SCRIPT_LATIN || script == G_UNICODE_SCRIPT_GREEK ||
                                     script == G_UNICODE_SCRIPT_CYRILLIC;
        if (bOfTheSmallFace && g_unichar_isalpha(nUnit) && font.GlyphOf(nUnit).Height() > SMALL_FACE_HEIGHT)
            tooHigh << " U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0') << nUnit;
    }
    EXPECT_EQ(tooHigh.str(), "");
}

TEST_F(BuiltFont, ALetterTheSmallFaceLacksLooksLikeItsBaseLetter)
{
    const std::pair<char16_t, char16_t> cases[] = {
        {u'Ѐ', u'Е'}, {u'Ѝ', u'И'}, {u'ѐ', u'е'}, {u'ѝ', u'и'},      {u'Ӏ', u'I'},  {u'ӏ', u'l'},
        {u'Ḍ', u'D'}, {u'ṩ', u's'}, {u'ℍ', u'H'}, {u'\u212B', u'Å'}, {u'ȼ', u'c'},  {u'ᲂ', u'о'},
        {u'ᴬ', u'A'}, {u'ᵢ', u'i'}, {u'Ⱡ', u'L'}, {u'Ꝁ', u'K'},      {u'Ａ', u'A'}, {u'ｚ', u'z'},
    };
    for (const auto& [letter, base] : cases) {
        SCOPED_TRACE(static_cast<int>(letter));
        EXPECT_EQ(ArtOf(font.GlyphOf(letter)), ArtOf(font.GlyphOf(base)));
    }
}

TEST_F(Drawing, ATextLineIsAsWideAsItsGlyphsAndAsHighAsTheHighest)
{
    LoadFont(FontOf({{'a', SolidPicture(6, 8)}, {u'中', SolidPicture(16, 16)}}));
    const struct {
        std::string strText;
        unsigned nAlign;
        CRect lit;
    } cases[] = {
        {"aaa", 5, {43, 4, 61, 12}},
        {"a?a", 10, {92, 8, 104, 16}},
        {"a中", 4, {0, 0, 22, 16}},
        {"a\xFF", 4, {}},
        {std::string(65536, 'a') + "中", 4, {0, 0, 104, 8}},
    };
    for (const auto& [strText, nAlign, lit] : cases) {
        Clear();
        DrawTextLine(screen, font, {0, 0, 104, 16}, strText.c_str(), nAlign);
        EXPECT_EQ(LitBounds(screen), lit);
    }
}

TEST_F(Drawing, OfALineTooWideTheBeginningShowsHoweverItIsAligned)
{
    LoadFont(FontOf({{'a', PictureOf({"#."})}, {'b', SolidPicture(1024, 1)}}));
    const std::string strText = "a" + std::string(65536, 'b');
    // The line is over 67 million dots wide and may run past the rectangle. Aligned right, it
    // would have to start far to the left; the copy keeps the 10 columns up to the right edge and
    // fills them with the beginning of the line.
    const std::pair<unsigned, std::string> cases[] = {
        {ALIGN_TOP_LEFT, "....#." + std::string(98, '#')},
        {ALIGN_HCENTER, "#." + std::string(102, '#')},
        {ALIGN_RIGHT, "#." + std::string(8, '#') + std::string(94, '.')},
    };
    for (const auto& [nAlign, strRow] : cases) {
        Clear();
        DrawTextLine(screen, font, {4, 0, 10, 1}, strText.c_str(), nAlign);
        EXPECT_EQ(ArtOf(screen, {0, 0, 104, 1}), Art{strRow});
    }
}

TEST_F(Drawing, TheFrameIndexOfAStripCountsRound)
{
    folder.Write(PICTURE, PictureOf({"#..", "#..", ".#.", "##.", "..#", "..#", "###"}));
    screen.Create(5, 4);
    // Seven rows make 3 frames of 7 / 3 = 2 rows, with the last row left over. Index 4 is frame 4
    // % 3 = 1, rows 2 and 3 of the file.
    DrawSubImage(screen, PICTURE, {0, 0, 5, 4}, 3, 4);
    EXPECT_EQ(ArtOf(screen), (Art{".....", "..#..", ".##..", "....."}));
}

TEST_F(Drawing, DialDigitsEndAtTheBottomRightAndWrapUpward)
{
    // Digit n is a cell of 12 x 16 with a dot in column n of its first row.
    for (int n = 0; n <= 9; ++n) {
        std::string strDots(12 * 16, '\0');
        strDots[n] = 1;
        folder.Write("PhoneAbout/DigitDial_3" + std::to_string(n) + ".dob", DobFile(12, 16, strDots));
    }
    // The literal is split because \xE9 would otherwise take in the 5 as another hex digit. It and
    // ? take no cell, so 104 / 12 = 8 digits, 2 to 9, fill the bottom row from x = 8, and 0 and 1
    // stand above at 80 and 92.
    DrawDialDigit(screen, {0, 16, 104, 48},
                  "01234?\xE9"
                  "56789");
    EXPECT_EQ(LitBounds(screen, RowRect(2)), (CRect{8 + 2, 32, 92 + 9 + 1, 33}));
    EXPECT_EQ(LitBounds(screen, RowRect(1)), (CRect{80, 16, 92 + 1 + 1, 17}));

    Clear();
    DrawDialDigit(screen, {0, 16, 104, 48}, std::string(65536, '0').c_str());
    EXPECT_EQ(LitBounds(screen), (CRect{8, 16, 93, 33}));
}

TEST_F(Drawing, EachRowOfADialTextIsAsHighAsItsHighestGlyph)
{
    LoadFont(FontOf({{'a', PictureOf({"#."})}, {u'é', PictureOf({".#", "##"})}}));
    screen.Create(4, 5);
    // Two glyphs fit in a row, and the rows fill from the end: "éa" takes the lowest two dot rows,
    // "aa" the one above and the single "a" the next, at the right.
    DrawDialText(screen, font, {0, 0, 4, 5}, "aaaéa");
    EXPECT_EQ(ArtOf(screen), (Art{"....", "..#.", "#.#.", ".#..", "###."}));
}

TEST_F(Drawing, TheClockIsCentredWithEachDigitAtMidHeight)
{
    const sim::VirtualClock clock;
    const LocalTime now = etlLocalTime();
    // Sleeps until 21:05 of the next day, which is never a negative time whatever the hour. The
    // virtual clock has to exist by then, so that the sleep takes no real time.
    etlSleep(((24 + 21 - now.tm_hour) * 60 + 5 - now.tm_min) * 60'000.0);
    folder.Write("PhoneAbout/DigitTime_32.dob", PictureOf({"#", "#", "#"}));
    folder.Write("PhoneAbout/DigitTime_31.dob", PictureOf({"#", ".", "."}));
    folder.Write("PhoneAbout/DigitTime_3A.dob", PictureOf({".#."}));
    folder.Write("PhoneAbout/DigitTime_30.dob", PictureOf({".", ".", "#"}));
    folder.Write("PhoneAbout/DigitTime_35.dob", PictureOf({"#", ".", "#"}));
    DrawDigitTime(screen, {0, 0, 104, 24});
    EXPECT_EQ(LitBounds(screen), (CRect{48, 10, 55, 13}));
    EXPECT_EQ(ArtOf(screen, {48, 10, 55, 13}), (Art{"##....#", "#..#...", "#....##"}));
}

TEST_F(Drawing, ASelectedRowIsInvertedButAContactsIconIsFramed)
{
    LoadFont(FontOf({{'a', SolidPicture(2, 1)}}));
    folder.Write(PICTURE, SolidPicture(1, 1));
    const auto draw = [&](auto drawRow, bool bSelected) {
        screen.Create(10, 5);
        drawRow(screen, font, CRect{0, 0, 10, 5}, PICTURE, "a", bSelected);
        return ArtOf(screen, {0, 0, 10, 3});
    };
    EXPECT_EQ(draw(DrawIconRow, false), (Art{"..........", "..........", "..#..##..."}));
    EXPECT_EQ(draw(DrawIconRow, true), (Art{"##########", "##########", "##.##..###"}));
    EXPECT_EQ(draw(DrawFriend, false), (Art{"..........", "..........", "..#...##.."}));
    EXPECT_EQ(draw(DrawFriend, true), (Art{"##########", "#...######", "#.#.##..##"}));
}

TEST(ListWindow, KeepsTheSelectionInTheMiddleAndTheWindowFull)
{
    // Three rows fit, and the first is the selection minus 1, kept between 0 and the count minus
    // 3: with 5 entries, selecting 4 shows 2 to 4. A selection past the end marks no row.
    const struct {
        int nCount, nSelect;
        const char* szShown;
    } cases[] = {
        {5, 0, "[0]12"}, {5, 2, "1[2]3"}, {5, 3, "2[3]4"}, {5, 4, "23[4]"},
        {2, 1, "0[1]"},  {5, 9, "234"},   {2, 9, "01"},    {0, 0, ""},
    };
    for (const auto& [nCount, nSelect, szShown] : cases) {
        std::string strShown;
        int nTop = 0;
        DrawListWindow(nCount, nSelect, [&](int nEntry, const CRect& row, bool bSelected) {
            strShown += bSelected ? '[' + std::to_string(nEntry) + ']' : std::to_string(nEntry);
            EXPECT_EQ(row, (CRect{0, nTop, 104, nTop + 16}));
            nTop += 16;
        });
        EXPECT_EQ(strShown, szShown);
    }
}

TEST(ListWindow, TheSelectionWrapsAndComesBackIntoAListThatShrank)
{
    EXPECT_EQ(MoveSelection(3, 1, 5), 4);
    EXPECT_EQ(MoveSelection(4, 1, 5), 0);
    EXPECT_EQ(MoveSelection(0, -1, 5), 4);
    // An index past the end returns to the first entry, not to 7 % 5 = 2. An empty list gives 0.
    EXPECT_EQ(MoveSelection(7, 0, 5), 0);
    EXPECT_EQ(MoveSelection(0, -1, 0), 0);
}

}  // namespace
}  // namespace velbrin::test
