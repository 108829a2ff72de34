// The growable array.
#pragma once

#include "foundation/objects.h"

#include <cstdlib>
#include <type_traits>
#include <utility>

namespace velbrin {

// Owns the memory of an array, but not the elements in it.
template <class T>
class chObjAlloc {
public:
    chObjAlloc() = default;
    chObjAlloc(const chObjAlloc&) = delete;
    chObjAlloc& operator=(const chObjAlloc&) = delete;
    ~chObjAlloc() { Free(); }

    int capacity() const { return m_nCapacity; }
    T* data() { return m_pData; }
    const T* data() const { return m_pData; }

protected:
    void Free()
    {
        std::free(std::exchange(m_pData, nullptr));
        m_nCapacity = 0;
    }

    // Makes room for nCapacity elements and keeps the first nUsed.
    void Reallocate(int nCapacity, int nUsed)
    {
        const std::size_t nBytes = sizeof(T[1]) * nCapacity;
        if constexpr (std::is_trivially_copyable_v<T>) {
            m_pData = static_cast<T*>(std::realloc(m_pData, nBytes));
        } else {
            T* pData = static_cast<T*>(std::malloc(nBytes));
            std::uninitialized_move_n(m_pData, nUsed, pData);
            std::destroy_n(m_pData, nUsed);
            std::free(std::exchange(m_pData, pData));
        }
        m_nCapacity = nCapacity;
    }

    void SwapMemory(chObjAlloc& other)
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nCapacity, other.m_nCapacity);
    }

private:
    T* m_pData = nullptr;
    int m_nCapacity = 0;
};

// The capacity grows in steps of N elements; only RemoveAll gives memory back.
template <class T, int N>
class _chObjArray : public chObjAlloc<T> {
public:
    using value_type = T;
    using const_iterator = const T*;

    _chObjArray() = default;
    _chObjArray(const _chObjArray& other) : chObjAlloc<T>() { CopyAssign(other); }
    _chObjArray(_chObjArray&& other) noexcept : chObjAlloc<T>() { CutAssign(other); }
    ~_chObjArray() { RemoveAll(); }

    _chObjArray& operator=(const _chObjArray& other)
    {
        if (this != &other)
            CopyAssign(other);
        return *this;
    }

    _chObjArray& operator=(_chObjArray&& other) noexcept
    {
        CutAssign(other);
        return *this;
    }

    int size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }
    T& operator[](int nIndex) { return this->data()[nIndex]; }
    const T& operator[](int nIndex) const { return this->data()[nIndex]; }
    T* begin() { return this->data(); }
    T* end() { return this->data() + m_nCount; }
    const T* begin() const { return this->data(); }
    const T* end() const { return this->data() + m_nCount; }

    // New elements are zero.
    void SetArraySize(int nCount)
    {
        if (nCount > this->capacity())
            this->Reallocate(((nCount - 1) / N + 1) * N, m_nCount);
        if (nCount > m_nCount)
            ConstructObjects(end(), nCount - m_nCount);
        else
            DestructObjects(begin() + nCount, m_nCount - nCount);
        m_nCount = nCount;
    }

    void Add(T element)
    {
        SetArraySize(m_nCount + 1);
        (*this)[m_nCount - 1] = std::move(element);
    }

    void RemoveAll()
    {
        std::destroy_n(begin(), std::exchange(m_nCount, 0));
        this->Free();
    }

    void CopyAssign(const _chObjArray& other)
    {
        SetArraySize(other.size());
        CopyObjects(begin(), other.begin(), other.size());
    }

    // Takes over the other array's elements and leaves it empty.
    void CutAssign(_chObjArray& other)
    {
        if (this == &other)
            return;
        RemoveAll();
        this->SwapMemory(other);
        std::swap(m_nCount, other.m_nCount);
    }

private:
    int m_nCount = 0;
};

template <class T, int N>
using chObjArray = _chObjArray<T, N>;

}  // namespace velbrin
