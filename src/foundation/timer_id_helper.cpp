#include "foundation/timer_id_helper.h"

namespace velbrin {
namespace {

constexpr unsigned FIRST_ID = 0x10000000;
constexpr unsigned END_OF_IDS = 0x10010000;

}  // namespace

CTimerIDHelper::CTimerIDHelper() : m_Next(m_listReserved.push_back(FIRST_ID)) {}

unsigned CTimerIDHelper::CreateTimerID()
{
    const unsigned nID = *m_Next;
    m_Next = ReserveFrom(nID + 1, std::next(m_Next));
    if (m_Next == m_listReserved.end())
        m_Next = ReserveFrom(FIRST_ID, m_listReserved.begin());
    if (m_Next == m_listReserved.end())
        m_Next = m_listReserved.push_back(m_listReserved.back() + 1);  // all taken: go past the range
    return nID;
}

void CTimerIDHelper::FreeTimerID(unsigned nID)
{
    if (nID != *m_Next)
        m_listReserved.remove(nID);
}

CTimerIDHelper::List::iterator CTimerIDHelper::ReserveFrom(unsigned nID, List::iterator position)
{
    for (; position != m_listReserved.end() && *position == nID; ++position)
        ++nID;
    return nID < END_OF_IDS ? m_listReserved.InsertNode(position, nID) : m_listReserved.end();
}

}  // namespace velbrin
