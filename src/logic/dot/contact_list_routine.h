#pragma once

#include "logic/dot/rows_routine.h"

namespace velbrin {

// The contacts, those online first. The digit keys search by first letter: 2 to 9 step through the letters
// printed on them, 0 looks for the same letter among the offline contacts and 1 among the online ones.
class _Dot_ContactListRoutine : public ListRoutine {
public:
    _Dot_ContactListRoutine(DotPhone& phone, const char* szName)
        : ListRoutine(phone, szName, "No Contacts", KEY_CALLS)
    {
    }

private:
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_SkypeTextNotify(const char* szText) override;
    void Refresh() override { InitContactList(); }
    int RowCount() const override { return m_arrContacts.size(); }
    void DrawItem(dotBitmap& screen, const CRect& row, int nRow, bool bSelected) override;
    const char* TargetOf(int nRow) const override { return m_arrContacts[nRow]->strHandle; }
    void OpenRow(int nRow) override { Phone().OpenContactDetail(*m_arrContacts[nRow]); }

    void InitContactList();
    void TakeSearchKey(char digit);
    void SelectNext(char cLetter);

    _chObjArray<const _ContactInfo*, 256> m_arrContacts;
    _chTString<char> m_strSearchKeys;  // the last letter key, once for each press in a row
    bool m_bSearchOnline = false;
};

}  // namespace velbrin
