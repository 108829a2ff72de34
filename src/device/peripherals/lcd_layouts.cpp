// How the two glasses are wired. Every segment is {byte, bit}.
#include "device/codes.h"
#include "device/peripherals/lcd_description.h"
#include "device/peripherals/segment_font.h"

namespace velbrin {
namespace {

constexpr int BYTES_PER_CHARACTER = 2;

// clang-format off
//                                      a        b        c        d        e        f        g
constexpr LcdLayout PLAIN_GLASS{
    .nImageSize = 24,
    .nTextWidth = 12,
    .nArrowCount = 4,
    .cDayPadding = ' ',
    .bIcons = false,
    .monthTens = {22, 1},
    .monthUnits =                     {{{20, 0}, {20, 1}, {20, 2}, {20, 3}, {21, 2}, {21, 0}, {21, 1}}},
    .day =                          {{{{{18, 0}, {18, 1}, {18, 2}, {18, 0}, {19, 1}, {19, 0}, {18, 0}}},
                                      {{{16, 0}, {16, 1}, {16, 2}, {16, 3}, {17, 2}, {17, 0}, {17, 1}}}}},
    .hour =                         {{{{{14, 0}, {14, 1}, {14, 2}, {14, 0}, {15, 2}, {15, 0}, {15, 1}}},
                                      {{{12, 0}, {12, 1}, {12, 2}, {12, 3}, {13, 2}, {13, 0}, {13, 1}}}}},
    .minute =                       {{{{{10, 0}, {10, 1}, {10, 2}, {10, 0}, {11, 2}, {11, 0}, {11, 1}}},
                                      {{{ 8, 0}, { 8, 1}, { 8, 2}, { 8, 3}, { 9, 2}, { 9, 0}, { 9, 1}}}}},
    .dateMarks = {{{15, 3}, {22, 0}}},
    .colon = {11, 3},
    .in = {7, 0},
    .out = {7, 1},
};
constexpr DigitSegments NUMBER_TENS   {{{ 4, 0}, { 4, 1}, { 4, 2}, { 4, 3}, { 5, 3}, { 5, 1}, { 5, 2}}};
constexpr DigitSegments NUMBER_UNITS  {{{ 2, 0}, { 2, 1}, { 2, 2}, { 2, 3}, { 3, 2}, { 3, 0}, { 3, 1}}};
constexpr DigitSegments LAST_CHARACTER{{{ 0, 4}, { 0, 5}, { 0, 6}, { 0, 7}, { 1, 7}, { 1, 5}, { 1, 6}}};

constexpr Segment NUMBER_HUNDREDS{5, 0};  // can only show a 1
constexpr Segment WEEKDAYS[] = {{1, 3}, {1, 2}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}};

//                                      a        b        c        d        e        f        g
constexpr LcdLayout ICON_GLASS{
    .nImageSize = 26,
    .nTextWidth = 10,
    .nArrowCount = 3,
    .cDayPadding = '0',
    .bIcons = true,
    .monthTens = {6, 0},
    .monthUnits =                     {{{12, 0}, {18, 0}, {17, 0}, {16, 0}, {15, 0}, {13, 0}, {14, 0}}},
    .day =                          {{{{{25, 3}, {25, 2}, {25, 1}, {25, 0}, {24, 1}, {24, 3}, {24, 2}}},
                                      {{{24, 7}, {24, 6}, {24, 5}, {24, 4}, {25, 5}, {25, 7}, {25, 6}}}}},
    .hour =                         {{{{{23, 3}, {23, 2}, {23, 1}, {23, 0}, {22, 1}, {22, 3}, {22, 2}}},
                                      {{{22, 7}, {22, 6}, {22, 5}, {22, 4}, {23, 5}, {23, 7}, {23, 6}}}}},
    .minute =                       {{{{{21, 3}, {21, 2}, {21, 1}, {21, 0}, {20, 1}, {20, 3}, {20, 2}}},
                                      {{{20, 7}, {20, 6}, {20, 5}, {20, 4}, {21, 5}, {21, 7}, {21, 6}}}}},
    .dateMarks = {{{19, 0}, {22, 0}}},
    .colon = {20, 0},
    .in = {8, 0},
    .out = {9, 0},
};

constexpr Segment FIRST_CHARACTER_14[] = {
    {0, 1}, {1, 1}, {1, 5}, {1, 7}, {0, 7}, {0, 3}, {0, 4},
    {1, 4}, {0, 2}, {1, 3}, {1, 2}, {1, 6}, {0, 5}, {0, 6},
};

constexpr std::pair<unsigned, Segment> ICONS[] = {
    {ICON_USER_ONLINE,   {0, 0}},
    {ICON_USER_OFFLINE,  {1, 0}},
    {ICON_SKYPE_OFFLINE, {2, 0}}, {ICON_SKYPE_OFFLINE, {4, 0}},
    {ICON_SKYPE_ONLINE,  {3, 0}}, {ICON_SKYPE_ONLINE,  {5, 0}},
};
// clang-format on

}  // namespace

_LCDDesc::_LCDDesc() : LcdDescription(PLAIN_GLASS) {}

void _LCDDesc::LightOwnSegments(const LcdContent& content, SegmentImage& image) const
{
    for (int nPosition = 0; nPosition < PLAIN_GLASS.nTextWidth; ++nPosition) {
        const int nFromRight = PLAIN_GLASS.nTextWidth - 1 - nPosition;
        image.LightPattern(Text2Bit8(content.text[nPosition]), LAST_CHARACTER,
                           nFromRight * BYTES_PER_CHARACTER);
    }
    for (int nDay = 0; nDay < std::ssize(WEEKDAYS); ++nDay)
        image.LightIf(content.cWeek == '0' + nDay, WEEKDAYS[nDay]);
    image.LightIf(content.number[0] == '1', NUMBER_HUNDREDS);
    image.LightDigit(content.number[1], NUMBER_TENS);
    image.LightDigit(content.number[2], NUMBER_UNITS);
}

_LCDDesc_X::_LCDDesc_X() : LcdDescription(ICON_GLASS) {}

void _LCDDesc_X::LightOwnSegments(const LcdContent& content, SegmentImage& image) const
{
    for (int nPosition = 0; nPosition < ICON_GLASS.nTextWidth; ++nPosition)
        image.LightPattern(Text2Bit16(content.text[nPosition]), FIRST_CHARACTER_14,
                           nPosition * BYTES_PER_CHARACTER);
    for (const auto& [nIcon, segment] : ICONS)
        image.LightIf(content.nIcons & nIcon, segment);
}

}  // namespace velbrin
