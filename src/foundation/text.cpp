#include "foundation/text.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace velbrin {
namespace {

constexpr std::string_view PATH_SEPARATORS = "/\\";

template <class Char>
const Char* OrEmpty(const Char* szText)
{
    static constexpr Char EMPTY = 0;
    return szText ? szText : &EMPTY;
}

// mbtowc alone will not do: it rejects every byte from 0x80 in the "C" and UTF-8 locales too.
bool IsLeadByte(char cByte)
{
    return static_cast<signed char>(cByte) < 0 && MB_CUR_MAX == 2 && std::mbtowc(nullptr, &cByte, 1) < 0;
}

// Returns the unit at the position and steps past its character.
template <bool bExact>
unsigned short TakeUnit(const char*& pPosition)
{
    if (chCharLength(pPosition) == 2) {
        const auto cFirst = static_cast<unsigned char>(*pPosition++);
        return static_cast<unsigned char>(*pPosition++) << 8 | cFirst;
    }
    const auto cByte = static_cast<unsigned char>(*pPosition++);
    const unsigned short wUnit = cByte < 0x80 ? cByte : 0xFF00 | cByte;
    return !bExact && wUnit >= 'a' && wUnit <= 'z' ? wUnit - 'a' + 'A' : wUnit;
}

template <bool bExact>
unsigned short TakeUnit(const unsigned short*& pPosition)
{
    static_assert(bExact);
    return *pPosition++;
}

}  // namespace

int chCharLength(const char* pPosition)
{
    return IsLeadByte(pPosition[0]) && pPosition[1] != '\0' ? 2 : 1;
}

template <class Char>
bool chIsTrailbyte(const Char* pStart, const Char* pPosition)
{
    int nLeadBytes = 0;
    while (pPosition > pStart && IsLeadByte(*--pPosition))
        ++nLeadBytes;
    return nLeadBytes % 2 == 1;
}

template <class Char, bool bExact>
const Char* chFind(const Char* szText, unsigned short wUnit)
{
    const Char* pNext = OrEmpty(szText);
    while (*pNext) {
        const Char* pCharacter = pNext;
        if (TakeUnit<bExact>(pNext) == wUnit)
            return pCharacter;
    }
    return wUnit == 0 ? pNext : nullptr;
}

template <class Char, bool bExact>
const Char* chFindOneOf(const Char* szText, const Char* szSet)
{
    for (const Char* pNext = OrEmpty(szText); *pNext;) {
        const Char* pCharacter = pNext;
        if (chFind<Char, bExact>(szSet, TakeUnit<bExact>(pNext)))
            return pCharacter;
    }
    return nullptr;
}

template <class Char, bool bExact>
int chStrncmp(const Char* szLeft, const Char* szRight, int nCount)
{
    szLeft = OrEmpty(szLeft);
    szRight = OrEmpty(szRight);
    for (; nCount > 0; --nCount) {
        if (!*szLeft || !*szRight)
            return static_cast<signed char>(*szLeft) - static_cast<signed char>(*szRight);
        if (const int nDifference = TakeUnit<bExact>(szLeft) - TakeUnit<bExact>(szRight))
            return nDifference;
    }
    return 0;
}

template <class Char, bool bExact>
int chStrcmp(const Char* szLeft, const Char* szRight)
{
    return chStrncmp<Char, bExact>(szLeft, szRight, INT_MAX);
}

template <class Char, bool bExact>
bool chIsBeginText(const Char* szText, const Char* szPrefix)
{
    szText = OrEmpty(szText);
    for (szPrefix = OrEmpty(szPrefix); *szPrefix;) {
        if (!*szText || TakeUnit<bExact>(szText) != TakeUnit<bExact>(szPrefix))
            return false;
    }
    return true;
}

template <class Char>
void chStrncpy(Char* szTarget, const Char* szSource, int nCount)
{
    for (szSource = OrEmpty(szSource); nCount > 0 && *szSource; --nCount)
        *szTarget++ = *szSource++;
    *szTarget = 0;
}

template <class Char>
const Char* chStrtol(const Char* szText, long* pValue, int nBase)
{
    Char* pEnd = nullptr;
    const long nValue = std::strtol(OrEmpty(szText), &pEnd, nBase);
    if (pValue)
        *pValue = nValue;
    return pEnd;
}

int etlPreFormatString(const char* szFormat, va_list arguments)
{
    va_list copy;
    va_copy(copy, arguments);
    const int nLength = std::vsnprintf(nullptr, 0, szFormat, copy);
    va_end(copy);
    return std::max(nLength, 0);
}

int etlGetFileNamePos(const char* szPath)
{
    const std::size_t nPosition = std::string_view(OrEmpty(szPath)).find_last_of(PATH_SEPARATORS);
    return nPosition == std::string_view::npos ? 0 : static_cast<int>(nPosition);
}

void etlPathAppend(char* szFolder, const char* szName)
{
    const std::size_t nLastKept = std::string_view(szFolder).find_last_not_of(PATH_SEPARATORS);
    char* pEnd = szFolder + (nLastKept == std::string_view::npos ? strnlen(szFolder, 1) : nLastKept + 1);
    *pEnd++ = '/';
    szName += std::strspn(szName, PATH_SEPARATORS.data());
    std::memcpy(pEnd, szName, std::strlen(szName) + 1);
}

template bool chIsTrailbyte(const char*, const char*);
template const char* chFind<char, true>(const char*, unsigned short);
template const unsigned short* chFind<unsigned short, true>(const unsigned short*, unsigned short);
template const char* chFindOneOf<char, true>(const char*, const char*);
template int chStrcmp<char, true>(const char*, const char*);
template int chStrcmp<char, false>(const char*, const char*);
template int chStrncmp<char, false>(const char*, const char*, int);
template bool chIsBeginText<char, true>(const char*, const char*);
template void chStrncpy(char*, const char*, int);
template const char* chStrtol(const char*, long*, int);

}  // namespace velbrin
