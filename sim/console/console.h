#pragma once

#include "sim/console/transcript.h"

namespace velbrin::sim {

// Reads lines from standard input, typed or scripted, and acts them out on the rig.
class Console {
public:
    Console(Rig& rig, Transcript& transcript) : m_Rig(rig), m_Transcript(transcript) {}

    // Returns the exit status: at "quit", at the end of the input, at an "expect" that fails, or after Stop.
    int Run();

    // For any thread.
    void Stop() { m_Stop.Set(); }

private:
    struct Command;
    static std::span<const Command> Commands();

    std::optional<std::string> ReadLine();
    void Execute(const std::string& line);

    // These return false for arguments that they cannot use.
    bool Press(const std::string& keys);
    bool Hold(const std::string& keyAndTime);
    bool HoldKey(const std::string& key, int nTime);
    bool SetLifted(bool bLifted);
    bool RingLine();
    bool Wait(const std::string& time);
    bool Expect(const std::string& text);
    bool ControlClient(const std::string& verb);
    bool Help();

    Rig& m_Rig;
    Transcript& m_Transcript;
    std::string m_Input;  // read and not yet executed
    int m_nStatus = 0;
    xEvent m_Stop;
};

}  // namespace velbrin::sim
