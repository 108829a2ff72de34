#pragma once

#include <functional>

namespace velbrin {

// Keeps a user to one running instance of a program. It needs neither a bus nor a display, and a process
// that crashes leaves nothing behind that would keep the next one out.
class SingleInstance {
public:
    // In the first instance, onStartedAgain is called on the main loop for every later one.
    SingleInstance(const char* szProgramName, std::function<void()> onStartedAgain);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // If not, the first has been told, and this one should end.
    bool IsFirst() const { return m_nWatch != 0; }

private:
    void OnKnock();

    std::function<void()> m_OnStartedAgain;
    int m_nPipe = -1;
    unsigned m_nWatch = 0;
};

}  // namespace velbrin
