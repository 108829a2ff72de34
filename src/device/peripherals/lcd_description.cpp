#include "device/peripherals/lcd_description.h"

#include "device/codes.h"
#include "device/peripherals/segment_font.h"
#include "foundation/text.h"

#include <algorithm>
#include <cstring>

namespace velbrin {
namespace {

constexpr int MAX_MARKUP_LENGTH = 1023;

constexpr std::pair<const char*, TextAlign> TEXT_KEYS[] = {
    {"text-right", TextAlign::Right},
    {"text-left", TextAlign::Left},
    {"text-mid", TextAlign::Center},
};

constexpr std::pair<const char*, unsigned> ICON_KEYS[] = {
    {"skypeonline", ICON_SKYPE_ONLINE},
    {"skypeofline", ICON_SKYPE_OFFLINE},
    {"useronline", ICON_USER_ONLINE},
    {"useroffline", ICON_USER_OFFLINE},
};

void SetField(std::span<char> field, std::string_view text)
{
    std::fill(field.begin(), field.end(), ' ');
    text.copy(field.data(), field.size());
}

void SetFieldPair(std::span<char> first, std::span<char> second, std::string_view text, char cSeparator)
{
    const std::size_t nSeparator = text.find(cSeparator);
    SetField(first, text.substr(0, nSeparator));
    SetField(second, nSeparator == std::string_view::npos ? "" : text.substr(nSeparator + 1));
}

void SetNumber(std::span<char> field, int nValue, char cPadding = '0')
{
    std::fill(field.begin(), field.end(), nValue < 0 ? ' ' : cPadding);
    for (auto digit = field.rbegin(); digit != field.rend() && nValue >= 0; ++digit) {
        *digit = static_cast<char>('0' + nValue % 10);
        if ((nValue /= 10) == 0)
            break;
    }
}

bool IsOdd(const char* szNumber)
{
    return (etlToNumber(szNumber) & 1) != 0;
}

}  // namespace

void SegmentImage::LightIf(bool bLit, Segment segment)
{
    if (bLit)
        m_Bytes[segment.nByte] |= 1 << segment.nBit;
}

void SegmentImage::LightPattern(unsigned nPattern, std::span<const Segment> segments, int nByteOffset)
{
    for (Segment segment : segments) {
        segment.nByte += nByteOffset;
        LightIf(nPattern & 1, segment);
        nPattern >>= 1;
    }
}

void SegmentImage::LightDigit(char character, const DigitSegments& digit)
{
    LightPattern(Text2Bit8(character), digit);
}

void LcdDescription::SetMainText(std::string_view text, TextAlign align)
{
    const int nSpare = m_Layout.nTextWidth - static_cast<int>(text.size());
    int nStart = 0;  // negative when the text begins left of the glass
    if (align != TextAlign::Left)
        nStart = align == TextAlign::Right ? nSpare : nSpare / 2;

    m_Content.text.fill(' ');
    text.remove_prefix(std::max(-nStart, 0));
    SetField(std::span(m_Content.text).first(m_Layout.nTextWidth).subspan(std::max(nStart, 0)), text);
}

void LcdDescription::SetTimeInfo(int nMonth, int nDay, int nWeek, int nHour, int nMinute, int nNumber)
{
    SetNumber(m_Content.month, nMonth);
    SetNumber(m_Content.day, nDay, m_Layout.cDayPadding);
    SetNumber(m_Content.hour, nHour);
    SetNumber(m_Content.minute, nMinute);
    SetNumber(m_Content.number, nNumber);
    m_Content.cWeek = static_cast<char>('0' + nWeek);
}

void LcdDescription::TextScanf(const char* szMarkup)
{
    m_Content = {};
    char szLines[MAX_MARKUP_LENGTH + 1];
    chStrncpy(szLines, szMarkup, MAX_MARKUP_LENGTH);
    for (char* pRest = szLines; pRest;) {
        char* szValue = strsep(&pRest, "\n");
        const char* szKey = strsep(&szValue, "=");
        if (etlEquals(szKey, "") || etlEquals(szValue, ""))
            break;
        ApplyMarkup(szKey, szValue);
    }
}

void LcdDescription::ApplyMarkup(const char* szKey, const char* szValue)
{
    const auto keyIs = [=](const char* szName) { return etlEqualsNoCase(szKey, szName); };
    if (keyIs("type") && etlEqualsNoCase(szValue, "light")) {
        m_Content.nLightMode = LcdContent::LightMode::Light;
    } else if (keyIs("type") && etlEqualsNoCase(szValue, "dark")) {
        m_Content.nLightMode = LcdContent::LightMode::Dark;
    } else if (keyIs("date")) {
        SetFieldPair(m_Content.month, m_Content.day, szValue, '-');
        m_Content.bDate = true;
    } else if (keyIs("time")) {
        SetFieldPair(m_Content.hour, m_Content.minute, szValue, ':');
        m_Content.bColon = true;
    } else if (keyIs("in")) {
        m_Content.bIn = IsOdd(szValue);
    } else if (keyIs("out")) {
        m_Content.bOut = IsOdd(szValue);
    } else if (keyIs("No.")) {
        SetField(m_Content.number, szValue);
    } else if (keyIs("week")) {
        m_Content.cWeek = szValue[0];
    }

    for (const auto& [szName, align] : TEXT_KEYS) {
        if (keyIs(szName))
            SetMainText(szValue, align);
    }
    for (const auto& [szName, nIcon] : ICON_KEYS) {
        if (keyIs(szName))
            m_Content.nIcons = IsOdd(szValue) ? m_Content.nIcons | nIcon : m_Content.nIcons & ~nIcon;
    }
}

SegmentImage LcdDescription::BuildToBuffer() const
{
    SegmentImage image(m_Layout.nImageSize, m_Content.nLightMode == LcdContent::LightMode::Light ? 0xFF : 0);
    if (m_Content.nLightMode == LcdContent::LightMode::Normal) {
        LightCommonSegments(image);
        LightOwnSegments(m_Content, image);
    }
    return image;
}

void LcdDescription::LightCommonSegments(SegmentImage& image) const
{
    image.LightIf(m_Content.month[0] == '1', m_Layout.monthTens);
    image.LightDigit(m_Content.month[1], m_Layout.monthUnits);
    for (const int nPlace : {0, 1}) {
        image.LightDigit(m_Content.day[nPlace], m_Layout.day[nPlace]);
        image.LightDigit(m_Content.hour[nPlace], m_Layout.hour[nPlace]);
        image.LightDigit(m_Content.minute[nPlace], m_Layout.minute[nPlace]);
    }
    for (const Segment mark : m_Layout.dateMarks)
        image.LightIf(m_Content.bDate, mark);
    image.LightIf(m_Content.bColon, m_Layout.colon);
    image.LightIf(m_Content.bIn, m_Layout.in);
    image.LightIf(m_Content.bOut, m_Layout.out);
}

}  // namespace velbrin
