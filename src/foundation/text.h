// Functions on NUL-terminated texts. A null text counts as empty.
//
// A character is one byte, or two under a locale with a double-byte code page. The program sets no
// locale, so in practice every byte is a character. A character's "unit" is its code: a single byte
// sign-extended to 16 bits, or (second byte << 8) | first byte.
//
// With bExact false, a function folds the case of ASCII letters and of nothing else.
#pragma once

#include <cstdarg>

namespace velbrin {

// The number of bytes of the character at the position: 1 or 2.
int chCharLength(const char* pPosition);

// Whether the byte at the position is the second of a double-byte character.
template <class Char>
bool chIsTrailbyte(const Char* pStart, const Char* pPosition);

// The first character with this unit, or null. Unit 0 finds the terminator.
template <class Char, bool bExact>
const Char* chFind(const Char* szText, unsigned short wUnit);

// The first character that occurs in the set, or null.
template <class Char, bool bExact>
const Char* chFindOneOf(const Char* szText, const Char* szSet);

template <class Char, bool bExact>
int chStrcmp(const Char* szLeft, const Char* szRight);

// Compares at most nCount characters.
template <class Char, bool bExact>
int chStrncmp(const Char* szLeft, const Char* szRight, int nCount);

template <class Char, bool bExact>
bool chIsBeginText(const Char* szText, const Char* szPrefix);

// Copies at most nCount bytes, then a terminator: the target holds nCount + 1.
template <class Char>
void chStrncpy(Char* szTarget, const Char* szSource, int nCount);

// Returns the position after the number. pValue may be null.
template <class Char>
const Char* chStrtol(const Char* szText, long* pValue, int nBase);

// The length of the formatted text. The arguments are left for the caller to use.
[[gnu::format(printf, 1, 0)]] int etlPreFormatString(const char* szFormat, va_list arguments);

// The index of the last '/' or '\', 0 when there is none.
int etlGetFileNamePos(const char* szPath);

// Joins in place, with one '/' for the separators between; the folder's first character always stays.
// szFolder has room for the result.
void etlPathAppend(char* szFolder, const char* szName);

// The comparisons of everyday use.

inline bool etlEquals(const char* szLeft, const char* szRight)
{
    return chStrcmp<char, true>(szLeft, szRight) == 0;
}

inline bool etlEqualsNoCase(const char* szLeft, const char* szRight)
{
    return chStrcmp<char, false>(szLeft, szRight) == 0;
}

inline bool etlBeginsWith(const char* szText, const char* szPrefix)
{
    return chIsBeginText<char, true>(szText, szPrefix);
}

constexpr char etlToLower(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// The decimal number that the text begins with, 0 when it begins with none.
inline long etlToNumber(const char* szText)
{
    long nValue = 0;
    chStrtol(szText, &nValue, 10);
    return nValue;
}

}  // namespace velbrin
