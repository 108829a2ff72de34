#pragma once

#include "logic/dot/rows_routine.h"

namespace velbrin {

// The call history, with each partner's newest call. Opening it marks the missed calls as seen.
class _Dot_CallListRoutine : public ListRoutine {
public:
    _Dot_CallListRoutine(DotPhone& phone, const char* szName)
        : ListRoutine(phone, szName, "No Calls", KEY_CONTACTS)
    {
    }

private:
    void AfterRoutinePopup() override;
    void On_SkypeTextNotify(const char* szText) override;
    void Refresh() override { InitCallList(); }
    int RowCount() const override { return m_arrCalls.size(); }
    void DrawItem(dotBitmap& screen, const CRect& row, int nRow, bool bSelected) override;
    const char* TargetOf(int nRow) const override { return m_arrCalls[nRow]->strPartnerHandle; }
    void OpenRow(int nRow) override { Phone().OpenCallDetail(TargetOf(nRow)); }

    void InitCallList();

    _chObjArray<const _CallInfo*, 256> m_arrCalls;
};

}  // namespace velbrin
