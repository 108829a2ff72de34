// The string class, in an 8-bit form for all protocol, file and screen text and a 16-bit form for glyphs.
#pragma once

#include "foundation/obj_array.h"
#include "foundation/text.h"

namespace velbrin {

// Converts to and from a NUL-terminated text. Offsets and lengths count Chars.
template <class Char>
class _chTString {
public:
    _chTString() = default;
    _chTString(const Char* szText) { CopyFrom(szText); }

    const Char* c_str() const { return m_arrText.empty() ? &TERMINATOR : m_arrText.data(); }
    operator const Char*() const { return c_str(); }
    const Char* begin() const { return c_str(); }
    const Char* end() const { return c_str() + GetLength(); }

    // Comparing a string with a text would compare addresses: use etlEquals or etlEqualsNoCase.
    bool operator==(const Char*) const = delete;

    int GetLength() const;
    bool IsEmpty() const { return *c_str() == 0; }
    void Empty() { CopyFrom(nullptr); }

    // A null text gives the empty string. The text may lie inside this string.
    void CopyFrom(const Char* szText);
    void RepeatFill(Char character, int nCount);

    // Room to write nLength characters, or as many as the string holds now, and a terminator after them.
    Char* GetBuffer(int nLength);

    // A NUL is ignored.
    _chTString& operator+=(Char character);
    void RemoveAt(int nOffset, int nCount);

    // Only the 8-bit form has the rest. A "word" is a character of one or two bytes.

    [[gnu::format(printf, 2, 3)]] void Format(const char* szFormat, ...);
    [[gnu::format(printf, 2, 0)]] void FormatV(const char* szFormat, va_list arguments);
    void DeleteWords(int nOffset, int nCount);
    void ReverseDeleteWords(int nCount);

    // The offset of the first character from nOffset on that occurs in the set, or -1.
    int FindOneOf(const char* szSet, int nOffset) const;

private:
    static constexpr Char TERMINATOR = 0;
    static constexpr int UNKNOWN_LENGTH = -1;

    void SetLength(int nLength);

    _chObjArray<Char, 64> m_arrText;  // with the terminator; empty in a string that never held text
    mutable int m_nLength = UNKNOWN_LENGTH;
};

// A string built from a printf format. A text from outside is copied into a _chTString, never passed here.
template <class Char>
class _chTempString : public _chTString<Char> {
public:
    _chTempString() = default;

    [[gnu::format(printf, 2, 3)]] explicit _chTempString(const char* szFormat, ...)
    {
        if (!szFormat)
            return;
        va_list arguments;
        va_start(arguments, szFormat);
        this->FormatV(szFormat, arguments);
        va_end(arguments);
    }
};

// The same for a formatted text that is stored.
template <class Char>
using _chString = _chTempString<Char>;

}  // namespace velbrin
