// A small map whose slots keep their index.
#pragma once

#include "foundation/obj_array.h"

namespace velbrin {

template <class K, class V>
struct simp_map_pair {
    bool bInUse = false;
    int nNextFree = -1;  // while free: the slot freed before this one, or -1
    K key{};
    V value{};
};

template <class K, class V, int N>
class chSimpleMap {
public:
    using Slot = simp_map_pair<K, V>;

    Slot& operator[](int nIndex) { return m_arrSlots[nIndex]; }

    // The index of the most recently erased slot, else of a new one. The caller fills in key and value.
    int AllocOneNode()
    {
        int nIndex = m_nFirstFree;
        if (nIndex >= 0) {
            m_nFirstFree = m_arrSlots[nIndex].nNextFree;
        } else {
            nIndex = m_arrSlots.size();
            m_arrSlots.SetArraySize(nIndex + 1);
        }
        m_arrSlots[nIndex].bInUse = true;
        return nIndex;
    }

    // The index of the first slot in use that matches, or -1.
    template <class Predicate>
    int find_if(Predicate matches) const
    {
        for (int nIndex = 0; nIndex < m_arrSlots.size(); ++nIndex) {
            if (m_arrSlots[nIndex].bInUse && matches(m_arrSlots[nIndex]))
                return nIndex;
        }
        return -1;
    }

    int find(const K& key) const
    {
        return find_if([&](const Slot& slot) { return slot.key == key; });
    }

    void erase(const K& key)
    {
        const int nIndex = find(key);
        if (nIndex < 0)
            return;
        m_arrSlots[nIndex].bInUse = false;
        m_arrSlots[nIndex].nNextFree = std::exchange(m_nFirstFree, nIndex);
    }

private:
    _chObjArray<Slot, N> m_arrSlots;
    int m_nFirstFree = -1;
};

}  // namespace velbrin
