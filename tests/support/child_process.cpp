/*
 * Runs a command through env, with one end of a socket pair as its standard input, output and
 * error. The parent keeps the other end: it sends lines there and reads output into a buffer that
 * holds what arrived past the newline until the next read. Once Wait has stored a status the
 * process is reaped, so signals and the destructor leave its ID alone.
 */
#include "tests/support/child_process.h"

#include "foundation/check.h"
#include "tests/support/wait.h"

#include <csignal>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velbrin::test {
namespace {

constexpr int READ_LIMIT = 60'000;  // milliseconds
constexpr int STATUS_SIGNALLED = 128;
constexpr int STATUS_NOT_FOUND = 127;

}  // namespace

ChildProcess::ChildProcess(const Words& command, const Words& settings)
{
    std::vector<const char*> arguments{"env"};
    // env reads NAME=value words first and takes the rest as the command, so the settings go in
    // front: {"A=1"} and {"prog", "x"} run as env A=1 prog x.
    for (const Words* pWords : {&settings, &command}) {
        for (const std::string& word : *pWords)
            arguments.push_back(word.c_str());
    }
    arguments.push_back(nullptr);

    int ends[2];
    // The flag keeps both ends out of programs started later. dup2 does not copy it, so the
    // child's three streams survive the exec.
    VELBRIN_CHECK(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0);
    m_nID = fork();
    VELBRIN_CHECK(m_nID >= 0);
    if (m_nID == 0) {
        // The kernel delivers this even when the test crashes and no destructor runs.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const int nStream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(ends[1], nStream);
        execvp(arguments[0], const_cast<char**>(arguments.data()));
        // Skips the exit handlers and buffered output that the fork copied from the test.
        _exit(STATUS_NOT_FOUND);
    }
    // While the parent held this end too, a read would never see the end of the output.
    close(ends[1]);
    m_nSocket = ends[0];
}

ChildProcess::~ChildProcess()
{
    if (!m_Status) {
        Signal(SIGKILL);
        waitpid(m_nID, nullptr, 0);
    }
    close(m_nSocket);
}

void ChildProcess::WriteLine(const std::string& line) const
{
    send(m_nSocket, (line + '\n').c_str(), line.size() + 1, MSG_NOSIGNAL);
}

void ChildProcess::CloseInput() const
{
    shutdown(m_nSocket, SHUT_WR);
}

void ChildProcess::Signal(int nSignal) const
{
    if (!m_Status)
        kill(m_nID, nSignal);
}

std::optional<std::string> ChildProcess::ReadLine()
{
    while (m_Unread.find('\n') == std::string::npos) {
        char buffer[4096];
        pollfd output{m_nSocket, POLLIN, 0};
        const ssize_t nRead = poll(&output, 1, READ_LIMIT) > 0 ? read(m_nSocket, buffer, sizeof buffer) : 0;
        if (nRead <= 0)
            return std::nullopt;
        m_Unread.append(buffer, nRead);
    }
    std::string line = m_Unread.substr(0, m_Unread.find('\n'));
    // The newline goes as well: "ab\ncd" returns "ab" and leaves "cd".
    m_Unread.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ReadToEnd()
{
    std::string output;
    while (const auto line = ReadLine())
        output += *line + '\n';
    return output;
}

int ChildProcess::Wait()
{
    int nStatus = 0;
    // An exit with 3 gives 3; a death by SIGKILL gives 128 + 9 = 137.
    if (!m_Status && WaitUntil([&] { return waitpid(m_nID, &nStatus, WNOHANG) == m_nID; }))
        m_Status = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : STATUS_SIGNALLED + WTERMSIG(nStatus);
    return m_Status.value_or(-1);
}

}  // namespace velbrin::test
