#include "logic/dot/contact_list_routine.h"

#include "voip/notification.h"

#include <string_view>

namespace velbrin {
namespace {

constexpr char FIRST_LETTER_KEY = '2';
constexpr std::string_view KEY_LETTERS[] = {"abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"};

char DialTextToFistChar(const _chTString<char>& strKeys)
{
    const std::string_view letters = KEY_LETTERS[*strKeys.begin() - FIRST_LETTER_KEY];
    return letters[(strKeys.GetLength() - 1) % letters.size()];
}

}  // namespace

void _Dot_ContactListRoutine::InitContactList()
{
    const SkypeState& state = Voip().State();
    if (m_arrContacts.size() == state.m_listOnlineContacts.size() + state.m_listOfflineContacts.size())
        return;
    m_arrContacts.SetArraySize(0);
    for (const _listContactsInfo* pList : {&state.m_listOnlineContacts, &state.m_listOfflineContacts}) {
        for (const _ContactInfo* pContact : *pList)
            m_arrContacts.Add(pContact);
    }
}

void _Dot_ContactListRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    if (digit == '#') {
        m_Phone.SendKey(KEY_SEND);
    } else if (digit >= '0' && digit <= '9') {
        Refresh();
        TakeSearchKey(digit);
        SelectNext(DialTextToFistChar(m_strSearchKeys));
    }
}

void _Dot_ContactListRoutine::TakeSearchKey(char digit)
{
    if (digit < FIRST_LETTER_KEY) {
        m_bSearchOnline = digit == '1';
        if (m_strSearchKeys.IsEmpty())
            m_strSearchKeys += FIRST_LETTER_KEY;
        return;
    }
    if (*m_strSearchKeys.begin() != digit) {
        m_strSearchKeys.Empty();
        m_bSearchOnline = true;
    }
    m_strSearchKeys += digit;
}

// Goes round from the selection, which itself is no candidate.
void _Dot_ContactListRoutine::SelectNext(char cLetter)
{
    const int nCount = RowCount();
    const int nStart = std::min(m_nSelect + 1, nCount);
    for (int i = 0; i < nCount; ++i) {
        const int nRow = (nStart + i) % nCount;
        const _ContactInfo& contact = *m_arrContacts[nRow];
        if (nRow != m_nSelect && etlToLower(*contact.strShowName.begin()) == cLetter &&
            IsOnline(contact.nOnlineStatus) == m_bSearchOnline) {
            m_nSelect = nRow;
            ScrollView(0);
            return;
        }
    }
}

void _Dot_ContactListRoutine::On_SkypeTextNotify(const char* szText)
{
    if (const auto user = ReadUserText(szText); user && user->IsBuddyStatus("12"))  // removed, added
        ScrollView(0);
}

void _Dot_ContactListRoutine::DrawItem(dotBitmap& screen, const CRect& row, int nRow, bool bSelected)
{
    const _ContactInfo& contact = *m_arrContacts[nRow];
    DrawFriend(screen, Font(), row, PictureOf(contact), contact.strShowName, bSelected);
}

}  // namespace velbrin
