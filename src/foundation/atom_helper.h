// Numbers from 0xC000 up that are handed out at run time, for messages and as timer ids.
#pragma once

#include "foundation/locks.h"
#include "foundation/simple_map.h"

#include <array>

namespace velbrin {

class uCATOMHelper {
public:
    // The number registered for the name, ignoring ASCII case; 0 when there is none.
    unsigned FindAtom(const char* szName);

    // The same, but registers a name that is new.
    unsigned RegisterMessage(const char* szName);

    // A number without a name. The most recently erased one comes first.
    unsigned AllocAtom();
    void EraseAtom(unsigned nAtom);

private:
    static constexpr int MAX_NAME_LENGTH = 1023;

    // These expect m_Lock to be held.
    unsigned Find(const char* szName);
    unsigned Add(const char* szName);

    xCritSecLock m_Lock;
    chSimpleMap<unsigned, std::array<char, MAX_NAME_LENGTH + 1>, 128> m_mapAtoms;
};

extern uCATOMHelper _ATOMHelper;

// A number without a name, held for the life of the object.
class ScopedAtom {
public:
    ScopedAtom() = default;
    ScopedAtom(const ScopedAtom&) = delete;
    ScopedAtom& operator=(const ScopedAtom&) = delete;
    ~ScopedAtom() { _ATOMHelper.EraseAtom(m_nAtom); }

    operator unsigned() const { return m_nAtom; }

private:
    unsigned m_nAtom = _ATOMHelper.AllocAtom();
};

}  // namespace velbrin
