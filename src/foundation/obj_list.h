// The doubly linked list.
#pragma once

#include "foundation/node_pool.h"

#include <iterator>
#include <type_traits>

namespace velbrin {

struct hash_link {
    hash_link* pNext = this;
    hash_link* pPrev = this;
};

template <class T>
struct hash_node : hash_link {
    T value{};
};

// A position in a list. It stays valid until its own element is removed.
template <class T>
struct hash_iterator {
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = std::remove_const_t<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    T& operator*() const { return static_cast<hash_node<value_type>*>(pLink)->value; }
    T* operator->() const { return &**this; }
    hash_iterator& operator++() { return *this = {pLink->pNext}; }
    hash_iterator& operator--() { return *this = {pLink->pPrev}; }
    hash_iterator operator++(int) { return {std::exchange(pLink, pLink->pNext)}; }
    hash_iterator operator--(int) { return {std::exchange(pLink, pLink->pPrev)}; }
    bool operator==(const hash_iterator&) const = default;

    hash_link* pLink = nullptr;
};

// Circular through a sentinel, with nodes pooled in blocks of N. Elements never move.
template <class T, int N>
class chObjList : private chHashAlloc<hash_node<T>, N> {
public:
    using value_type = T;
    using iterator = hash_iterator<T>;
    using const_iterator = hash_iterator<const T>;

    chObjList() = default;
    ~chObjList() { clear(); }

    int size() const { return this->LentCount(); }
    bool empty() const { return size() == 0; }
    iterator begin() { return {m_Sentinel.pNext}; }
    iterator end() { return {&m_Sentinel}; }
    const_iterator begin() const { return {m_Sentinel.pNext}; }
    const_iterator end() const { return {const_cast<hash_link*>(&m_Sentinel)}; }
    T& front() { return *begin(); }
    T& back() { return *--end(); }
    const T& front() const { return *begin(); }
    const T& back() const { return *--end(); }

    iterator find(const T& value) { return std::find(begin(), end(), value); }
    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    // Links a new element before the position, for the caller to fill.
    iterator AllocInsertAt(iterator position)
    {
        hash_link* pLink = this->BorrowObject();
        pLink->pNext = position.pLink;
        pLink->pPrev = position.pLink->pPrev;
        pLink->pPrev->pNext = pLink;
        pLink->pNext->pPrev = pLink;
        return {pLink};
    }

    // Inserts before the position.
    iterator InsertNode(iterator position, T value)
    {
        const iterator inserted = AllocInsertAt(position);
        *inserted = std::move(value);
        return inserted;
    }

    iterator push_back(T value) { return InsertNode(end(), std::move(value)); }
    iterator push_front(T value) { return InsertNode(begin(), std::move(value)); }

    // Returns the position after the removed element.
    iterator erase(iterator position)
    {
        hash_link* pLink = position.pLink;
        const iterator next{pLink->pNext};
        pLink->pPrev->pNext = pLink->pNext;
        pLink->pNext->pPrev = pLink->pPrev;
        this->ReturnObject(static_cast<hash_node<T>*>(pLink));
        return next;
    }

    T take(iterator position)
    {
        T value = std::move(*position);
        erase(position);
        return value;
    }

    T take_front() { return take(begin()); }

    // Removes the first element equal to the value; false when there is none.
    bool remove(const T& value)
    {
        const iterator position = find(value);
        if (position == end())
            return false;
        erase(position);
        return true;
    }

    template <class Predicate>
    void remove_if(Predicate matches)
    {
        for (iterator position = begin(); position != end();)
            position = matches(*position) ? erase(position) : std::next(position);
    }

    void clear()
    {
        while (!empty())
            erase(--end());
    }

private:
    hash_link m_Sentinel;
};

}  // namespace velbrin
