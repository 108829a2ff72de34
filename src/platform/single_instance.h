#pragma once

#include <functional>

namespace velbrin {

// Keeps a user to one running instance of a program. It needs neither a bus nor a display, and a process
// that crashes leaves nothing behind that would keep the next one out.
class SingleInstance {
public:
    // Instances exclude each other by their name, and by the folder of their settings. In the first one,
    // onStartedAgain is called on the main loop for every later one that shares its runtime folder.
    SingleInstance(const char* szProgramName, const char* szSettingsFolder,
                   std::function<void()> onStartedAgain);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // If not, this one should end.
    bool IsFirst() const { return m_bFirst; }

private:
    void Listen();
    void OnKnock();

    std::function<void()> m_OnStartedAgain;
    bool m_bFirst = false;
    int m_nPipe = -1;
    int m_nFolder = -1;
    unsigned m_nWatch = 0;
};

}  // namespace velbrin
