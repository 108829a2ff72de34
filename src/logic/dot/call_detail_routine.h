#pragma once

#include "logic/dot/rows_routine.h"

namespace velbrin {

// A partner in the first row, then every past call with that partner.
class _Dot_CallDetailRoutine : public DetailRoutine {
public:
    _Dot_CallDetailRoutine(DotPhone& phone, const char* szName, const char* szPartner)
        : DetailRoutine(phone, szName), m_strPartner(szPartner)
    {
    }

protected:
    // The part of a call's row beside its icon.
    virtual void DrawCallText(dotBitmap& screen, const CRect& rect, const _CallInfo& call);

    void On_FuncKeyPress(unsigned char key, int& bHandled) override;

private:
    static constexpr int PARTNER_ROW = 0;

    void AfterRoutinePopup() override;
    void On_SkypeTextNotify(const char* szText) override;
    int RowCount() const override { return 1 + m_arrCalls.size(); }
    void DrawItem(dotBitmap& screen, const CRect& row, int nRow, bool bSelected) override;
    const char* TargetOf(int /*nRow*/) const override { return m_strPartner; }
    void OpenRow(int nRow) override;

    // Null when the partner is no contact.
    const _ContactInfo* Contact() const;

    _chObjArray<const _CallInfo*, 256> m_arrCalls;
    _chTString<char> m_strPartner;
};

}  // namespace velbrin
