// The life cycle of the elements of every container.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace velbrin {

// Plain values start as zero, classes as their default constructor leaves them.
template <class T>
void ConstructObjects(T* pObjects, int nCount)
{
    std::uninitialized_value_construct_n(pObjects, nCount);
}

// Leaves zeroed memory behind.
template <class T>
void DestructObjects(T* pObjects, int nCount)
{
    if (nCount <= 0)
        return;
    std::destroy_n(pObjects, nCount);
    std::fill_n(reinterpret_cast<std::byte*>(pObjects), sizeof(T[1]) * nCount, std::byte{0});
}

// The ranges may overlap.
template <class T>
void CopyObjects(T* pTarget, const T* pSource, int nCount)
{
    if (std::less<const T*>()(pSource, pTarget))
        std::copy_backward(pSource, pSource + nCount, pTarget + nCount);
    else if (pSource != pTarget)
        std::copy_n(pSource, nCount, pTarget);
}

}  // namespace velbrin
