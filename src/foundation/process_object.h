// An object that the whole process shares, in a block of memory of its own.
#pragma once

#include <cstddef>
#include <memory>

namespace velbrin {

// A zeroed block of memory. It is private to the process, so its name only documents it.
class xMapFile {
public:
    bool CreateMapFile(const char* /*szName*/, std::size_t nSize)
    {
        m_pBlock = std::make_unique<std::byte[]>(nSize);
        return true;
    }

    void* data() const { return m_pBlock.get(); }

private:
    std::unique_ptr<std::byte[]> m_pBlock;
};

template <class T>
class uCProcessObject {
public:
    explicit uCProcessObject(const char* szName)
    {
        m_File.CreateMapFile(szName, sizeof(T));
        m_pObject = std::construct_at(static_cast<T*>(m_File.data()));
    }
    ~uCProcessObject() { std::destroy_at(m_pObject); }

    T* operator->() const { return m_pObject; }

private:
    xMapFile m_File;
    T* m_pObject;
};

}  // namespace velbrin
