// The places where a simulation can stand in for the machine: clock, USB bus, VoIP client, sound cards.
#pragma once

#include <atomic>

namespace velbrin {

// Makes an object the process's provider of the interface T for as long as the Service lives.
// Set it up before the threads that use it start, and let it go after they have ended.
template <class T>
class Service {
public:
    explicit Service(T& provider) : m_pPrevious(s_pProvider.exchange(&provider)) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service() { s_pProvider = m_pPrevious; }

    // Null while there is no provider.
    static T* Provider() { return s_pProvider; }

private:
    static inline std::atomic<T*> s_pProvider = nullptr;
    T* m_pPrevious;
};

}  // namespace velbrin
