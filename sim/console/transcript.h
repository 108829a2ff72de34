#pragma once

#include "sim/rig.h"

#include <deque>

namespace velbrin::sim {

// Prints what the handset and the client do, and lets a script wait for it.
class Transcript {
public:
    // With bWithAudio it also prints the volumes, in 1/256 dB, and the beeps.
    Transcript(Rig& rig, bool bWithAudio);
    ~Transcript();

    // Whether a line that contains the text has come since the last one matched. If so, that is now the last.
    bool Match(const std::string& text);

private:
    void Print(const std::string& text);
    void OnHandsetChange(const HandsetState& state);
    void PrintAudio(const HandsetState& state);
    void Watch();
    void PrintScreen(const std::vector<std::uint8_t>& bytes);

    Rig& m_Rig;
    const bool m_bWithAudio;

    std::mutex m_Mutex;
    std::deque<std::string> m_Unmatched;

    std::mutex m_StateMutex;
    bool m_bRinging = false;
    std::string m_Line;
    HandsetState m_LastAudio;

    std::string m_Screen;  // the watcher's
    xEvent m_Stop;
    xThread m_Watcher;
};

}  // namespace velbrin::sim
