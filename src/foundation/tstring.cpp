#include "foundation/tstring.h"

#include <cstdio>

namespace velbrin {
namespace {

template <class Char>
int CountToTerminator(const Char* szText)
{
    return static_cast<int>(chFind<Char, true>(szText, 0) - szText);
}

}  // namespace

template <class Char>
void _chTString<Char>::SetLength(int nLength)
{
    m_arrText.SetArraySize(nLength + 1);
    m_arrText[nLength] = 0;
    m_nLength = nLength;
}

template <class Char>
int _chTString<Char>::GetLength() const
{
    if (m_arrText.empty())
        return 0;
    if (m_nLength == UNKNOWN_LENGTH)
        m_nLength = CountToTerminator(c_str());
    return m_nLength;
}

template <class Char>
void _chTString<Char>::CopyFrom(const Char* szText)
{
    const int nLength = szText ? CountToTerminator(szText) : 0;
    if (nLength >= m_arrText.size())
        SetLength(nLength);  // a text this long does not lie inside the string, which may now move
    CopyObjects(m_arrText.data(), szText, nLength);
    SetLength(nLength);
}

template <class Char>
void _chTString<Char>::RepeatFill(Char character, int nCount)
{
    SetLength(character ? std::max(nCount, 0) : 0);
    std::fill_n(m_arrText.data(), m_nLength, character);
}

template <class Char>
Char* _chTString<Char>::GetBuffer(int nLength)
{
    SetLength(std::max(nLength, GetLength()));
    m_nLength = UNKNOWN_LENGTH;
    return m_arrText.data();
}

template <class Char>
_chTString<Char>& _chTString<Char>::operator+=(Char character)
{
    if (character) {
        SetLength(GetLength() + 1);
        m_arrText[m_nLength - 1] = character;
    }
    return *this;
}

template <class Char>
void _chTString<Char>::RemoveAt(int nOffset, int nCount)
{
    const int nLength = GetLength();
    nCount = std::min(nCount, nLength - nOffset);
    if (nOffset < 0 || nCount <= 0)
        return;
    CopyObjects(&m_arrText[nOffset], &m_arrText[nOffset + nCount], nLength - nOffset - nCount);
    SetLength(nLength - nCount);
}

template <class Char>
void _chTString<Char>::Format(const char* szFormat, ...)
{
    va_list arguments;
    va_start(arguments, szFormat);
    FormatV(szFormat, arguments);
    va_end(arguments);
}

template <class Char>
void _chTString<Char>::FormatV(const char* szFormat, va_list arguments)
{
    _chTString text;  // an argument may be this string
    const int nLength = etlPreFormatString(szFormat, arguments);
    std::vsnprintf(text.GetBuffer(nLength), nLength + 1, szFormat, arguments);
    *this = std::move(text);
}

template <class Char>
void _chTString<Char>::DeleteWords(int nOffset, int nCount)
{
    int nEnd = nOffset;
    for (; nCount > 0 && nEnd >= 0 && nEnd < GetLength(); --nCount)
        nEnd += chCharLength(c_str() + nEnd);
    RemoveAt(nOffset, nEnd - nOffset);
}

template <class Char>
void _chTString<Char>::ReverseDeleteWords(int nCount)
{
    for (; nCount > 0 && !IsEmpty(); --nCount)
        SetLength(GetLength() - (chIsTrailbyte(begin(), end() - 1) ? 2 : 1));
}

template <class Char>
int _chTString<Char>::FindOneOf(const char* szSet, int nOffset) const
{
    if (nOffset < 0 || nOffset >= GetLength())
        return -1;
    const char* pFound = chFindOneOf<char, true>(c_str() + nOffset, szSet);
    return pFound ? static_cast<int>(pFound - c_str()) : -1;
}

template class _chTString<char>;

template int _chTString<unsigned short>::GetLength() const;
template void _chTString<unsigned short>::CopyFrom(const unsigned short*);
template void _chTString<unsigned short>::RepeatFill(unsigned short, int);
template unsigned short* _chTString<unsigned short>::GetBuffer(int);
template _chTString<unsigned short>& _chTString<unsigned short>::operator+=(unsigned short);
template void _chTString<unsigned short>::RemoveAt(int, int);

}  // namespace velbrin
