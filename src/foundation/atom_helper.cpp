/*
 * Hands out numbers by map slot, so slot 3 gives 0xC003. Named and nameless entries share one map,
 * and the public methods hold m_Lock around it.
 */
#include "foundation/atom_helper.h"

#include "foundation/text.h"

namespace velbrin {
namespace {

constexpr unsigned FIRST_ATOM = 0xC000;

}  // namespace

unsigned uCATOMHelper::FindAtom(const char* szName)
{
    const std::scoped_lock lock(m_Lock);
    return Find(szName);
}

unsigned uCATOMHelper::RegisterMessage(const char* szName)
{
    const std::scoped_lock lock(m_Lock);
    // Search and add share one lock, so two threads registering the same name get the same number.
    const unsigned nAtom = Find(szName);
    return nAtom ? nAtom : Add(szName);
}

unsigned uCATOMHelper::AllocAtom()
{
    const std::scoped_lock lock(m_Lock);
    return Add("");
}

void uCATOMHelper::EraseAtom(unsigned nAtom)
{
    const std::scoped_lock lock(m_Lock);
    m_mapAtoms.erase(nAtom);
}

unsigned uCATOMHelper::Find(const char* szName)
{
    const int nSlot = m_mapAtoms.find_if([=](const auto& slot) {
        // Nameless entries are skipped, or an empty name would find somebody's timer id.
        return slot.value[0] && chStrncmp<char, false>(slot.value.data(), szName, MAX_NAME_LENGTH) == 0;
    });
    return nSlot < 0 ? 0 : m_mapAtoms[nSlot].key;
}

unsigned uCATOMHelper::Add(const char* szName)
{
    const int nSlot = m_mapAtoms.AllocOneNode();
    chStrncpy(m_mapAtoms[nSlot].value.data(), szName, MAX_NAME_LENGTH);
    return m_mapAtoms[nSlot].key = FIRST_ATOM + nSlot;
}

}  // namespace velbrin
