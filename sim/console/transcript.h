#pragma once

#include "sim/rig.h"

#include <deque>

namespace velbrin::sim {

// Prints what the handset and the client do, and lets a script wait for it.
class Transcript {
public:
    explicit Transcript(Rig& rig);
    ~Transcript();

    // Whether a line that contains the text has come since the last one matched. If so, that is now the last.
    bool Match(const std::string& text);

private:
    void Print(const std::string& text);
    void OnHandsetChange(const HandsetState& state);
    void Watch();
    void PrintScreen(const std::vector<std::uint8_t>& bytes);

    Rig& m_Rig;

    std::mutex m_Mutex;
    std::deque<std::string> m_Unmatched;

    std::mutex m_StateMutex;
    bool m_bRinging = false;
    std::string m_Line;

    std::string m_Screen;  // the watcher's
    xEvent m_Stop;
    xThread m_Watcher;
};

}  // namespace velbrin::sim
