#include "logic/dot/call_list_routine.h"

#include "voip/notification.h"

#include <string>
#include <unordered_set>

namespace velbrin {
namespace {

// Equal for handles that differ only in ASCII case.
std::string KeyOf(const char* szHandle)
{
    std::string strKey = szHandle;
    std::transform(strKey.begin(), strKey.end(), strKey.begin(), etlToLower);
    return strKey;
}

}  // namespace

void _Dot_CallListRoutine::AfterRoutinePopup()
{
    Voip().MarkMissedCallsSeen();
    ListRoutine::AfterRoutinePopup();
}

void _Dot_CallListRoutine::On_SkypeTextNotify(const char* szText)
{
    if (IsHistoryChange(szText))
        ScrollView(0);
}

// Once a partner has called twice, this runs in full at every step: it must stay linear.
void _Dot_CallListRoutine::InitCallList()
{
    const _listCallInfo& listHistory = Voip().State().m_listHistoryCalls;
    if (m_arrCalls.size() == listHistory.size())
        return;
    m_arrCalls.SetArraySize(0);
    std::unordered_set<std::string> partners(listHistory.size());
    for (const _CallInfo* pCall : listHistory) {
        if (partners.insert(KeyOf(pCall->strPartnerHandle)).second)
            m_arrCalls.Add(pCall);
    }
}

void _Dot_CallListRoutine::DrawItem(dotBitmap& screen, const CRect& row, int nRow, bool bSelected)
{
    const _CallInfo& call = *m_arrCalls[nRow];
    DrawIconRow(screen, Font(), row, PictureOf(call), Voip().NameOf(call.strPartnerHandle), bSelected);
}

}  // namespace velbrin
