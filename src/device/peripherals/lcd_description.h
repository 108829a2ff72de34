// What a segment display shows, and the image with one bit for each segment that makes it do so.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace velbrin {

// Where a segment is in the image.
struct Segment {
    std::uint8_t nByte;
    std::uint8_t nBit;
};

// The segments a to g. Where the glass joins several of them, they have the same bit.
using DigitSegments = std::array<Segment, 7>;

class SegmentImage {
public:
    SegmentImage(int nSize, std::uint8_t nFill) : m_nSize(nSize) { m_Bytes.fill(nFill); }

    std::span<const std::uint8_t> Bytes() const { return std::span(m_Bytes).first(m_nSize); }

    void LightIf(bool bLit, Segment segment);

    // Bit n of the pattern lights segments[n], moved by so many bytes.
    void LightPattern(unsigned nPattern, std::span<const Segment> segments, int nByteOffset = 0);
    void LightDigit(char character, const DigitSegments& digit);

private:
    static constexpr int MAX_SIZE = 26;

    std::array<std::uint8_t, MAX_SIZE> m_Bytes{};
    int m_nSize;
};

// What both glasses have, each in its own place. Pairs of digits are tens, then units.
struct LcdLayout {
    int nImageSize;
    int nTextWidth;
    int nArrowCount;  // of the moving run of arrows
    char cDayPadding;
    bool bIcons;
    Segment monthTens;  // can only show a 1
    DigitSegments monthUnits;
    std::array<DigitSegments, 2> day;
    std::array<DigitSegments, 2> hour;
    std::array<DigitSegments, 2> minute;
    std::array<Segment, 2> dateMarks;
    Segment colon;
    Segment in;
    Segment out;
};

enum class TextAlign { Right = -1, Center, Left };

// NUL and blank show nothing. A glass ignores what it has no segments for.
struct LcdContent {
    enum class LightMode { Normal, Dark, Light };
    static constexpr int MAX_TEXT_WIDTH = 12;

    LightMode nLightMode = LightMode::Normal;
    bool bIn = false;
    bool bOut = false;
    bool bColon = false;
    bool bDate = false;
    unsigned nIcons = 0;  // ICON_ bits
    char cWeek = 0;       // '0' for Sunday
    std::array<char, 2> month{};
    std::array<char, 2> day{};
    std::array<char, 2> hour{};
    std::array<char, 2> minute{};
    std::array<char, 3> number{};
    std::array<char, MAX_TEXT_WIDTH> text{};
};

class LcdDescription {
public:
    virtual ~LcdDescription() = default;

    const LcdLayout& Layout() const { return m_Layout; }
    LcdContent& Content() { return m_Content; }

    // A text that is too long loses its end, its beginning or some of both, as it is aligned.
    void SetMainText(std::string_view text, TextAlign align);

    // -1 leaves a field blank.
    void SetTimeInfo(int nMonth, int nDay, int nWeek, int nHour, int nMinute, int nNumber);

    // Replaces the content by that of lines of "key=value". A line that lacks either ends the mark-up.
    void TextScanf(const char* szMarkup);

    SegmentImage BuildToBuffer() const;

protected:
    explicit LcdDescription(const LcdLayout& layout) : m_Layout(layout) {}

    // The text, and what the other glass lacks.
    virtual void LightOwnSegments(const LcdContent& content, SegmentImage& image) const = 0;

private:
    void ApplyMarkup(const char* szKey, const char* szValue);
    void LightCommonSegments(SegmentImage& image) const;

    const LcdLayout& m_Layout;
    LcdContent m_Content;
};

// Twelve 7-segment characters, the weekday and a number of three digits.
class _LCDDesc : public LcdDescription {
public:
    _LCDDesc();

private:
    void LightOwnSegments(const LcdContent& content, SegmentImage& image) const override;
};

// Ten 14-segment characters and the status icons.
class _LCDDesc_X : public LcdDescription {
public:
    _LCDDesc_X();

private:
    void LightOwnSegments(const LcdContent& content, SegmentImage& image) const override;
};

}  // namespace velbrin
