#pragma once

#include "logic/dot/rows_routine.h"

#include <array>

namespace velbrin {

// The three ways to call a contact: the handle, the office number and the mobile number.
class _Dot_ContactDetailRoutine : public DetailRoutine {
public:
    _Dot_ContactDetailRoutine(DotPhone& phone, const char* szName, const _ContactInfo& contact);

private:
    struct _ContactItem {
        const char* szPicture;
        _chTString<char> strText;
    };

    void On_SkypeTextNotify(const char* szText) override;
    int RowCount() const override { return static_cast<int>(m_arrItems.size()); }
    void DrawItem(dotBitmap& screen, const CRect& row, int nRow, bool bSelected) override;
    const char* TargetOf(int nRow) const override;

    const _ContactInfo* m_pContact;
    std::array<_ContactItem, 3> m_arrItems;
};

}  // namespace velbrin
