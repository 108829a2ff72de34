#include "sim/handset/screen.h"

#include <gmock/gmock.h>

namespace velbrin::sim {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr std::uint16_t PLAIN_GLASS = 0x150;
constexpr std::uint16_t ICON_GLASS = 0x1C5;

// The memory of the 12-position glass with these patterns at its right end.
Packet RightAligned(const Packet& patterns)
{
    Packet bytes;
    for (auto p = patterns.rbegin(); p != patterns.rend(); ++p) {
        bytes.push_back((*p & 0x0F) << 4);
        bytes.push_back((*p & 0x10) << 3 | (*p & 0x60));
    }
    bytes.resize(24);
    return bytes;
}

TEST(SegmentReader, TellsLettersFromDigits)
{
    const std::pair<Packet, std::string> cases[] = {
        {{0x3F, 0x3F, 0x40, 0x3F, 0x6D}, "       00-05"},
        {{0x77, 0x38, 0x06, 0x39, 0x79, 0x00, 0x06}, "     ALICE 1"},
        {{0x76, 0x3F, 0x38, 0x3F, 0x00, 0x00}, "      HOLD  "},
        {{0x37, 0x3F, 0x00, 0x6D, 0x78, 0x66, 0x73, 0x79}, "    NO SKYPE"},
        {{0x33, 0x27, 0x3E, 0x31, 0x79}, "        MUTE"},
    };
    for (const auto& [patterns, text] : cases) {
        const SegmentScreen screen = ReadSegments(Model::Q50s, PLAIN_GLASS, RightAligned(patterns));
        EXPECT_EQ(screen.text, text);
        EXPECT_TRUE(screen.Shows(text)) << text;
    }
}

TEST(SegmentReader, ShowsComparesLooks)
{
    const SegmentScreen screen = ReadSegments(Model::K19, 0x330, RightAligned({0x7F, 0x3F, 0x7F}));
    EXPECT_TRUE(screen.Shows("bob"));
    EXPECT_TRUE(screen.Shows("808"));
    for (const char* szOther : {"", "BO", "BOBO", "B OB", "BUB"})
        EXPECT_FALSE(screen.Shows(szOther)) << szOther;
}

TEST(SegmentReader, ReadsTheClockOfThePlainGlass)
{
    const Packet bytes = {0x00, 0x02, 0x07, 0x00, 0x06, 0x06, 0x00, 0x01, 0x0D, 0x03, 0x07, 0x0D,
                          0x0F, 0x03, 0x06, 0x08, 0x06, 0x03, 0x03, 0x02, 0x0B, 0x06, 0x03, 0x00};
    const SegmentScreen screen = ReadSegments(Model::Q50s, PLAIN_GLASS, bytes);
    EXPECT_EQ(screen.number, "47");
    EXPECT_TRUE(screen.bColon && screen.bDateMarks);
    EXPECT_EQ(RenderScreen(Model::Q50s, PLAIN_GLASS, bytes), "screen [            ]  12-24 19:05 Tue in");
}

TEST(SegmentReader, ReadsTheIconGlass)
{
    const Packet bytes = {0x99, 0x44, 0x22, 0x89, 0x8C, 0x27, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01,
                          0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0xBA, 0xCF, 0xF7, 0x4D, 0x60, 0xC6};
    EXPECT_TRUE(ReadSegments(Model::Q50s, ICON_GLASS, bytes).Shows("Kim"));
    EXPECT_EQ(RenderScreen(Model::Q50s, ICON_GLASS, bytes),
              "screen [KIM       ]  03-14 23:05 out client-online user-online");
}

TEST(DotReader, TurnsThePictureUpright)
{
    Packet bytes(624);
    bytes[623] = 0x80;
    bytes[1] = 0x01;
    const DotScreen screen = ReadDots(bytes);
    EXPECT_EQ(screen.dots.count(), 2U);
    EXPECT_TRUE(screen.At(0, 0));
    EXPECT_TRUE(screen.At(102, 47));

    const std::string picture = RenderScreen(Model::M57, 0xA50, bytes);
    EXPECT_THAT(picture, StartsWith("screen\n"));
    EXPECT_THAT(picture, HasSubstr("┐\n│▀ "));
    EXPECT_THAT(picture, HasSubstr("▄ │\n└"));
}

}  // namespace
}  // namespace velbrin::sim
