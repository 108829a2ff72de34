/*
 * Compares the screen image in a handset, bit for bit, with wiring tables written as text. Glass
 * sends markup to a Q50s, forces a redraw and checks the screen memory against ImageOf, which
 * builds the expected bytes from a table and a Lit map. A bit that the map does not light has to
 * stay dark, so a missing wire and an additional one both fail. The tests light one segment at a
 * time where raw patterns work and use whole characters elsewhere.
 */
#include "device/peripherals/segment_font.h"
#include "sim/handset/screen.h"
#include "tests/device/device_bench.h"

#include <map>
#include <sstream>

namespace velbrin::test {
namespace {

// One line for each byte of the image, bit 7 first: the element, and which of its segments light the bit.
// Segments are lettered from bit 0 of a pattern on; Tn is text position n.
constexpr const char* PLAIN_GLASS = R"(
    T11.d  T11.c  T11.b  T11.a  -        week6    week5    week4
    T11.e  T11.g  T11.f  -      week0    week1    week2    week3
    T10.d  T10.c  T10.b  T10.a  num1.d   num1.c   num1.b   num1.a
    T10.e  T10.g  T10.f  -      -        num1.e   num1.g   num1.f
    T9.d   T9.c   T9.b   T9.a   num10.d  num10.c  num10.b  num10.a
    T9.e   T9.g   T9.f   -      num10.e  num10.g  num10.f  num100
    T8.d   T8.c   T8.b   T8.a   -        -        -        -
    T8.e   T8.g   T8.f   -      -        -        out      in
    T7.d   T7.c   T7.b   T7.a   min1.d   min1.c   min1.b   min1.a
    T7.e   T7.g   T7.f   -      -        min1.e   min1.g   min1.f
    T6.d   T6.c   T6.b   T6.a   -        min10.c  min10.b  min10.ad
    T6.e   T6.g   T6.f   -      colon    min10.e  min10.g  min10.f
    T5.d   T5.c   T5.b   T5.a   hr1.d    hr1.c    hr1.b    hr1.a
    T5.e   T5.g   T5.f   -      -        hr1.e    hr1.g    hr1.f
    T4.d   T4.c   T4.b   T4.a   -        hr10.c   hr10.b   hr10.ad
    T4.e   T4.g   T4.f   -      date     hr10.e   hr10.g   hr10.f
    T3.d   T3.c   T3.b   T3.a   day1.d   day1.c   day1.b   day1.a
    T3.e   T3.g   T3.f   -      -        day1.e   day1.g   day1.f
    T2.d   T2.c   T2.b   T2.a   -        day10.c  day10.b  day10.adg
    T2.e   T2.g   T2.f   -      -        -        day10.e  day10.f
    T1.d   T1.c   T1.b   T1.a   mon1.d   mon1.c   mon1.b   mon1.a
    T1.e   T1.g   T1.f   -      -        mon1.e   mon1.g   mon1.f
    T0.d   T0.c   T0.b   T0.a   -        -        mon10    date
    T0.e   T0.g   T0.f   -      -        -        -        -
)";

// A text position here has 14 segments, a to n, spread over two bytes, and the table gives 26
// bytes instead of 24. The names link+, link- and date stand in two cells each, so lighting one of
// them sets two bits. There are no cells for the week or the number.
constexpr const char* ICON_GLASS = R"(
    T0.e    T0.n    T0.m    T0.g    T0.f     T0.i     T0.a     user+
    T0.d    T0.l    T0.c    T0.h    T0.j     T0.k     T0.b     user-
    T1.e    T1.n    T1.m    T1.g    T1.f     T1.i     T1.a     link-
    T1.d    T1.l    T1.c    T1.h    T1.j     T1.k     T1.b     link+
    T2.e    T2.n    T2.m    T2.g    T2.f     T2.i     T2.a     link-
    T2.d    T2.l    T2.c    T2.h    T2.j     T2.k     T2.b     link+
    T3.e    T3.n    T3.m    T3.g    T3.f     T3.i     T3.a     mon10
    T3.d    T3.l    T3.c    T3.h    T3.j     T3.k     T3.b     -
    T4.e    T4.n    T4.m    T4.g    T4.f     T4.i     T4.a     in
    T4.d    T4.l    T4.c    T4.h    T4.j     T4.k     T4.b     out
    T5.e    T5.n    T5.m    T5.g    T5.f     T5.i     T5.a     -
    T5.d    T5.l    T5.c    T5.h    T5.j     T5.k     T5.b     -
    T6.e    T6.n    T6.m    T6.g    T6.f     T6.i     T6.a     mon1.a
    T6.d    T6.l    T6.c    T6.h    T6.j     T6.k     T6.b     mon1.f
    T7.e    T7.n    T7.m    T7.g    T7.f     T7.i     T7.a     mon1.g
    T7.d    T7.l    T7.c    T7.h    T7.j     T7.k     T7.b     mon1.e
    T8.e    T8.n    T8.m    T8.g    T8.f     T8.i     T8.a     mon1.d
    T8.d    T8.l    T8.c    T8.h    T8.j     T8.k     T8.b     mon1.c
    T9.e    T9.n    T9.m    T9.g    T9.f     T9.i     T9.a     mon1.b
    T9.d    T9.l    T9.c    T9.h    T9.j     T9.k     T9.b     date
    min1.a  min1.b  min1.c  min1.d  min10.f  min10.g  min10.e  colon
    min1.f  min1.g  min1.e  -       min10.a  min10.b  min10.c  min10.d
    hr1.a   hr1.b   hr1.c   hr1.d   hr10.f   hr10.g   hr10.e   date
    hr1.f   hr1.g   hr1.e   -       hr10.a   hr10.b   hr10.c   hr10.d
    day1.a  day1.b  day1.c  day1.d  day10.f  day10.g  day10.e  -
    day1.f  day1.g  day1.e  -       day10.a  day10.b  day10.c  day10.d
)";

// The pattern that each element shows.
using Lit = std::map<std::string, unsigned>;

// Cells are read in order, a new byte for each eight, and cell n owns the bit 0x80 >> n % 8. With
// T11 = 0x07, the cells T11.c, T11.b and T11.a of the plain glass give 0x40 + 0x20 + 0x10 = 0x70.
// The map is a copy because looking up an absent element adds it with pattern 0, which leaves the
// bit dark.
std::vector<std::uint8_t> ImageOf(const char* szGlass, Lit lit)
{
    std::vector<std::uint8_t> image;
    std::istringstream cells(szGlass);
    int nCell = 0;
    for (std::string cell; cells >> cell; ++nCell) {
        if (nCell % 8 == 0)
            image.push_back(0);
        const std::size_t nDot = cell.find('.');
        // A cell without a dot depends on bit 0 of its element. With several letters, as in
        // min10.ad, either segment is enough to light the bit.
        for (const char segment : nDot == std::string::npos ? "a" : cell.substr(nDot + 1)) {
            if (lit[cell.substr(0, nDot)] >> (segment - 'a') & 1)
                image.back() |= 0x80 >> nCell % 8;
        }
    }
    return image;
}

struct Glass : OpenBench {
    // The firmware and the table have to describe the same glass. The pointer alone is kept, so
    // the table must outlive this object.
    Glass(std::uint16_t wFirmware, const char* szGlass) : OpenBench(Model::Q50s, wFirmware), szWiring(szGlass)
    {
    }

    void Expect(const std::string& markup, const Lit& lit)
    {
        Send(CMD_DEV_DRAW_SCREEN, LCD_TYPE_FORMAT, ToParam(markup.c_str()));
        // The redraw brings the image to the handset without a Wait, so the comparison can follow
        // at once.
        Send(CMD_DEV_REDRAW_SCREEN);
        EXPECT_EQ(handset.State().screen, ImageOf(szWiring, lit)) << markup;
    }

    sim::SegmentScreen Read() const
    {
        return sim::ReadSegments(Model::Q50s, handset.GetFirmware(), handset.State().screen);
    }

    const char* szWiring;
};

// A byte from 0x80 up is a raw pattern of seven segments.
std::string Raw(unsigned nPattern)
{
    return {static_cast<char>(0x80 | nPattern)};
}

void ExpectClockAndMarks(Glass& glass)
{
    // One segment at a time, from 0x01 to 0x40, so that two swapped wires cannot hide each other.
    // A digit is addressed by its place before or after the separator, and the separator itself
    // lights date or colon.
    for (unsigned nSegment = 1; nSegment < 0x80; nSegment <<= 1) {
        const std::string digit = Raw(nSegment);
        glass.Expect("date= " + digit + "-", {{"date", 1}, {"mon1", nSegment}});
        glass.Expect("date=-" + digit, {{"date", 1}, {"day10", nSegment}});
        glass.Expect("date=- " + digit, {{"date", 1}, {"day1", nSegment}});
        glass.Expect("time=" + digit + ":", {{"colon", 1}, {"hr10", nSegment}});
        glass.Expect("time= " + digit + ":", {{"colon", 1}, {"hr1", nSegment}});
        glass.Expect("time=:" + digit, {{"colon", 1}, {"min10", nSegment}});
        glass.Expect("time=: " + digit, {{"colon", 1}, {"min1", nSegment}});
    }
    glass.Expect("date=1 -", {{"date", 1}, {"mon10", 1}});
    glass.Expect("date=0 -", {{"date", 1}});
    // Of the values tried, the odd ones light a mark and the even ones leave it dark.
    glass.Expect("in=3\nout=2", {{"in", 1}});
    glass.Expect("in=0\nout=1", {{"out", 1}});
}

TEST(SegmentWiring, EveryBitOfThePlainGlass)
{
    Glass glass(0x150, PLAIN_GLASS);
    ExpectClockAndMarks(glass);
    for (unsigned nSegment = 1; nSegment < 0x80; nSegment <<= 1) {
        for (int nPosition = 0; nPosition < 12; ++nPosition)
            glass.Expect("text-left=" + std::string(nPosition, ' ') + Raw(nSegment),
                         {{"T" + std::to_string(nPosition), nSegment}});
        glass.Expect("No.=0" + Raw(nSegment), {{"num10", nSegment}});
        glass.Expect("No.=1 " + Raw(nSegment), {{"num100", 1}, {"num1", nSegment}});
    }
    // The table has week0 to week6, so for 7 the expected image is blank.
    for (int nDay = 0; nDay <= 7; ++nDay)
        glass.Expect("week=" + std::to_string(nDay), {{"week" + std::to_string(nDay), 1}});
    glass.Expect("skypeonline=1", {});
}

TEST(SegmentWiring, EveryBitOfTheIconGlass)
{
    Glass glass(0x1C0, ICON_GLASS);
    ExpectClockAndMarks(glass);

    // No raw patterns here, so every character passes through every position.
    constexpr int PRINTABLE = '~' - ' ' + 1;
    for (int nFirst = 0; nFirst < PRINTABLE; ++nFirst) {
        std::string text;
        Lit lit;
        for (int nPosition = 0; nPosition < 10; ++nPosition) {
            // The characters wrap from '~' back to the blank. Over the 95 texts, each one stands
            // once at each of the ten positions.
            text += static_cast<char>(' ' + (nFirst + nPosition) % PRINTABLE);
            // The expected pattern comes from Text2Bit16, so this comparison is about the wiring
            // and not about the shapes.
            lit["T" + std::to_string(nPosition)] = Text2Bit16(text.back());
        }
        glass.Expect("text-left=" + text, lit);
        EXPECT_TRUE(glass.Read().Shows(text)) << text;
    }
    // Both characters lie outside the printable range and show 0x3FC0, bits 6 to 13, which are the
    // segments g to n.
    glass.Expect("text-left=\x01\xE9", {{"T0", 0x3FC0}, {"T1", 0x3FC0}});
    glass.Expect("skypeonline=1", {{"link+", 1}});
    glass.Expect("skypeofline=1", {{"link-", 1}});
    glass.Expect("useronline=1", {{"user+", 1}});
    glass.Expect("useroffline=1", {{"user-", 1}});
    glass.Expect("week=1\nNo.=123", {});
}

TEST(SegmentWiring, SevenSegmentCharacters)
{
    Glass glass(0x150, PLAIN_GLASS);
    for (const std::string text : {"0123456789*#", "ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZ-<>[]^_az"}) {
        glass.Send(CMD_DEV_DRAW_SCREEN, LCD_TYPE_TEXT_LEFT, ToParam(text.c_str()));
        glass.Wait(100);
        EXPECT_TRUE(glass.Read().Shows(text)) << text;
    }
    // The plus comes out as 0x7F, the full seven segments, while the minus is segment g alone.
    glass.Expect("text-left=+-", {{"T0", 0x7F}, {"T1", 0x40}});
}

TEST(SegmentWiring, MarkupEndsAtABrokenLine)
{
    Glass glass(0x150, PLAIN_GLASS);
    // An empty value, a line without an equals sign and a value of 5000 characters each end the
    // markup, yet what came before stays on the screen. The key colour, which lights nothing, is
    // passed over and the next line still counts.
    glass.Expect("IN=1\ntext-mid=\nout=1", {{"in", 1}});
    glass.Expect("in=1\nnonsense\nout=1", {{"in", 1}});
    glass.Expect("colour=red\nout=1\n", {{"out", 1}});
    glass.Expect("in=1\nkey=" + std::string(5000, 'x') + "\nout=1", {{"in", 1}});
    // TYPE=Dark blanks even the mark set on the line before.
    glass.Expect("in=1\nTYPE=Dark", {});

    glass.Send(CMD_DEV_DRAW_SCREEN, LCD_TYPE_FORMAT, ToParam("type=light"));
    glass.Wait(100);
    // Bits that the table marks as unused are lit as well.
    EXPECT_THAT(glass.handset.State().screen, testing::Each(0xFF));
    glass.Expect("", {});
}

}  // namespace
}  // namespace velbrin::test
