// A search tree for a handful of keys that are never removed.
#pragma once

#include "foundation/obj_list.h"

namespace velbrin {

template <class K, class V>
struct map_pair {
    hash_iterator<map_pair> left;
    hash_iterator<map_pair> right;
    K key{};
    V value{};
};

// Not balanced. Iterates in the order of insertion.
template <class K, class V, int N>
class chObjMap {
public:
    using iterator = hash_iterator<map_pair<K, V>>;

    int size() const { return m_listPairs.size(); }
    iterator begin() { return m_listPairs.begin(); }
    iterator end() { return m_listPairs.end(); }

    // The key's pair; when there is none, a new one with a zero value (bCreate) or the end.
    iterator find_or_alloc(const K& key, bool bCreate)
    {
        iterator* pBranch = &m_Root;
        while (pBranch->pLink) {
            if (key == (*pBranch)->key)
                return *pBranch;
            pBranch = key < (*pBranch)->key ? &(*pBranch)->left : &(*pBranch)->right;
        }
        if (!bCreate)
            return end();
        *pBranch = m_listPairs.AllocInsertAt(end());
        (*pBranch)->key = key;
        return *pBranch;
    }

private:
    chObjList<map_pair<K, V>, N> m_listPairs;
    iterator m_Root;
};

}  // namespace velbrin
