// Locks, to be taken with std::scoped_lock. None is recursive, and none is held across a sleep.
#pragma once

#include "foundation/obj_list.h"

#include <mutex>

namespace velbrin {

class xCritSecLock {
public:
    void lock() const { m_Mutex.lock(); }
    void unlock() const { m_Mutex.unlock(); }

private:
    mutable std::mutex m_Mutex;
};

// A lock with a name. It is private to the process, so the name only documents it.
class xMutex : public xCritSecLock {
public:
    bool CreateMutex(const char* /*szName*/) { return true; }
};

// A list that carries its own lock; its users take it around each access.
template <class T>
class uCCritSecList : public chObjList<T, 64>, public xCritSecLock {
};

}  // namespace velbrin
