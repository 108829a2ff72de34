#include "voip/notification.h"

#include <cstring>

namespace velbrin {
namespace {

constexpr const char* WHITE_SPACE = " \t\n\v\f\r";

// Walks through a text field by field, skipping white space before each.
class Scanner {
public:
    explicit Scanner(const char* szText) : m_pNext(szText) {}

    bool Keyword(const char* szKeyword)
    {
        if (!etlBeginsWith(m_pNext, szKeyword))
            return false;
        m_pNext += std::strlen(szKeyword);
        return true;
    }

    std::optional<int> Number()
    {
        long nValue = 0;
        const char* pStart = std::exchange(m_pNext, chStrtol(m_pNext, &nValue, 10));
        return m_pNext != pStart ? std::optional(static_cast<int>(nValue)) : std::nullopt;
    }

    _chTString<char> FieldUpTo(const char* szEnds)
    {
        m_pNext += std::strspn(m_pNext, WHITE_SPACE);
        const auto nLength =
            static_cast<int>(std::min<std::size_t>(std::strcspn(m_pNext, szEnds), MAX_FIELD_LENGTH));
        _chTString<char> strField;
        chStrncpy(strField.GetBuffer(nLength), m_pNext, nLength);
        m_pNext += nLength;
        return strField;
    }

private:
    const char* m_pNext;
};

// The entries of a list each follow a blank. Null when no further one does.
const char* NextEntry(const char* pPosition)
{
    const char* pBlank = std::strchr(pPosition, ' ');
    return pBlank && pBlank[1] ? pBlank + 1 : nullptr;
}

}  // namespace

std::optional<CallText> ReadCallText(const char* szText)
{
    Scanner scanner(szText);
    const std::optional<int> nCallID = scanner.Keyword("CALL") ? scanner.Number() : std::nullopt;
    if (!nCallID)
        return {};
    CallText text{static_cast<unsigned>(*nCallID), scanner.FieldUpTo(" "), scanner.FieldUpTo(WHITE_SPACE)};
    if (text.strValue.IsEmpty())
        return {};
    return text;
}

std::optional<UserText> ReadUserText(const char* szText)
{
    Scanner scanner(szText);
    if (!scanner.Keyword("USER"))
        return {};
    UserText text{scanner.FieldUpTo(" "), scanner.FieldUpTo(" "), scanner.FieldUpTo("")};
    if (text.strProperty.IsEmpty())
        return {};
    return text;
}

std::optional<int> ReadErrorNumber(const char* szText)
{
    Scanner scanner(szText);
    return scanner.Keyword("ERROR") ? scanner.Number() : std::nullopt;
}

_chTString<char> ReadWordAfter(const char* szText, const char* szKeyword)
{
    Scanner scanner(szText);
    return scanner.Keyword(szKeyword) ? scanner.FieldUpTo(WHITE_SPACE) : _chTString<char>();
}

void ReadCallIDs(const char* szText, CallIDList& listIDs)
{
    for (const char* pEntry = NextEntry(szText); pEntry; pEntry = NextEntry(pEntry)) {
        const int nCallID = Scanner(pEntry).Number().value_or(0);
        if (nCallID == 0)
            return;
        listIDs.push_back(static_cast<unsigned>(nCallID));
    }
}

void ReadHandles(const char* szText, HandleList& listHandles)
{
    for (const char* pEntry = NextEntry(szText); pEntry; pEntry = NextEntry(pEntry)) {
        _chTString<char> strHandle = Scanner(pEntry).FieldUpTo(",");
        if (strHandle.IsEmpty())
            return;
        listHandles.push_back(std::move(strHandle));
    }
}

}  // namespace velbrin
