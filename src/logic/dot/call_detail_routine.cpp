#include "logic/dot/call_detail_routine.h"

#include "foundation/clock.h"
#include "voip/notification.h"

namespace velbrin {

void _Dot_CallDetailRoutine::AfterRoutinePopup()
{
    for (const _CallInfo* pCall : Voip().State().m_listHistoryCalls) {
        if (etlEqualsNoCase(pCall->strPartnerHandle, m_strPartner))
            m_arrCalls.Add(pCall);
    }
}

// Any key brings the partner's presence up to date.
void _Dot_CallDetailRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    DetailRoutine::On_FuncKeyPress(key, bHandled);
    Redraw();
}

void _Dot_CallDetailRoutine::On_SkypeTextNotify(const char* szText)
{
    if (IsHistoryChange(szText))
        m_Phone.HomeRoutine()->FreeChildrenRoutine(true);
}

const _ContactInfo* _Dot_CallDetailRoutine::Contact() const
{
    return Voip().State().m_listAllContacts.FindContactByHandle(m_strPartner);
}

void _Dot_CallDetailRoutine::OpenRow(int nRow)
{
    if (const _ContactInfo* pContact = Contact(); pContact && nRow == PARTNER_ROW)
        Phone().OpenContactDetail(*pContact);
}

void _Dot_CallDetailRoutine::DrawItem(dotBitmap& screen, const CRect& row, int nRow, bool bSelected)
{
    if (nRow != PARTNER_ROW) {
        const _CallInfo& call = *m_arrCalls[nRow - 1];
        DrawPicture(screen, PictureOf(call), IconRectOf(row));
        DrawCallText(screen, TextRectOf(row), call);
    } else if (const _ContactInfo* pContact = Contact()) {
        DrawFriend(screen, Font(), row, PictureOf(*pContact), pContact->strShowName, bSelected);
        return;
    } else {
        DrawTextLine(screen, Font(), row, m_strPartner, ALIGN_VCENTER);
    }
    if (CRect highlight = row; bSelected)
        screen.InvertRect(highlight);
}

void _Dot_CallDetailRoutine::DrawCallText(dotBitmap& screen, const CRect& rect, const _CallInfo& call)
{
    const std::tm time = etlLocalTime(call.nTimeStamp);
    const _chTempString<char> strTime("%.2d-%.2d %.2d:%.2d:%.2d", time.tm_mon + 1, time.tm_mday, time.tm_hour,
                                      time.tm_min, time.tm_sec);
    DrawTextLine(screen, Font(), {rect.left, rect.top + 1, rect.right, rect.bottom}, strTime, ALIGN_TOP_LEFT);
}

}  // namespace velbrin
