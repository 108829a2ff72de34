#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace velbrin::test {

// A program that runs beside the test, on the real clock, and never outlives it. Its standard output and
// error are read as one.
class ChildProcess {
public:
    using Words = std::vector<std::string>;

    // The environment is the test's own, with the "NAME=value" settings on top.
    explicit ChildProcess(const Words& command, const Words& settings = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t ID() const { return m_nID; }
    void WriteLine(const std::string& line) const;
    void CloseInput() const;
    void Signal(int nSignal) const;

    // Nothing at the end of the output, or after a minute without a line.
    std::optional<std::string> ReadLine();
    std::string ReadToEnd();

    // The status as a shell gives it: 128 plus the number for a signal. -1 while it runs on after a minute.
    int Wait();

private:
    pid_t m_nID = 0;
    int m_nSocket = -1;
    std::string m_Unread;
    std::optional<int> m_Status;
};

}  // namespace velbrin::test
