// The pool that lists and trees take their nodes from.
#pragma once

#include "foundation/objects.h"

#include <array>
#include <cstddef>
#include <utility>

// GCC and Clang each have their own way to tell of the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
#define VELBRIN_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELBRIN_ASAN
#endif
#endif

#ifdef VELBRIN_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace velbrin {

// Allocates N nodes at a time and lends the last returned one first. Only FreeAll gives memory back.
template <class Node, int N>
class chHashAlloc {
public:
    chHashAlloc() = default;
    chHashAlloc(const chHashAlloc&) = delete;
    chHashAlloc& operator=(const chHashAlloc&) = delete;
    ~chHashAlloc() { FreeAll(); }

    int LentCount() const { return m_nLent; }

    Node* BorrowObject()
    {
        if (!m_pFree)
            AddBlock();
        Slot* pSlot = std::exchange(m_pFree, m_pFree->pNextFree);
        ++m_nLent;
        MarkInUse(*pSlot, true);
        auto* pNode = reinterpret_cast<Node*>(pSlot);
        ConstructObjects(pNode, 1);
        return pNode;
    }

    void ReturnObject(Node* pNode)
    {
        DestructObjects(pNode, 1);
        PushFree(*reinterpret_cast<Slot*>(pNode));
        --m_nLent;
    }

    // Every node must have been returned.
    void FreeAll()
    {
        while (m_pBlocks)
            m_pBlocks = std::move(m_pBlocks->pNext);
        m_pFree = nullptr;
        m_nLent = 0;
    }

private:
    struct Slot {
        alignas(Node) std::array<std::byte, sizeof(Node)> memory;
        Slot* pNextFree;
    };

    struct Block {
        std::unique_ptr<Block> pNext;
        std::array<Slot, N> slots;
    };

    void AddBlock()
    {
        auto pBlock = std::make_unique<Block>();
        for (int i = N - 1; i >= 0; --i)
            PushFree(pBlock->slots[i]);
        pBlock->pNext = std::move(m_pBlocks);
        m_pBlocks = std::move(pBlock);
    }

    void PushFree(Slot& slot)
    {
        slot.pNextFree = std::exchange(m_pFree, &slot);
        MarkInUse(slot, false);
    }

    // Lets the address sanitizer catch a pointer that outlives its node.
    static void MarkInUse([[maybe_unused]] Slot& slot, [[maybe_unused]] bool bInUse)
    {
#ifdef VELBRIN_ASAN
        (bInUse ? __asan_unpoison_memory_region : __asan_poison_memory_region)(&slot, sizeof(Node));
#endif
    }

    std::unique_ptr<Block> m_pBlocks;
    Slot* m_pFree = nullptr;
    int m_nLent = 0;
};

}  // namespace velbrin
