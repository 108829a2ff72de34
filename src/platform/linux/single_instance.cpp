// A named pipe in the user's runtime folder. The first instance locks it and listens; a later one finds it
// locked and writes a byte. The settings folder is locked as well, for a start whose environment names
// another runtime folder, or one in which no pipe can be made.
#include "platform/single_instance.h"

#include "foundation/tstring.h"

#include <cerrno>

#include <fcntl.h>
#include <glib-unix.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace velbrin {
namespace {

int OpenPipe(const char* szProgramName)
{
    const _chTempString<char> strPipe("%s/%s.instance", g_get_user_runtime_dir(), szProgramName);
    g_mkdir_with_parents(g_get_user_runtime_dir(), S_IRWXU);
    mkfifo(strPipe, S_IRUSR | S_IWUSR);
    return open(strPipe, O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
}

// False only when another process has it: a file that cannot be locked at all keeps nobody out.
bool Claim(int nFile)
{
    return nFile < 0 || flock(nFile, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace

SingleInstance::SingleInstance(const char* szProgramName, const char* szSettingsFolder,
                               std::function<void()> onStartedAgain)
    : m_OnStartedAgain(std::move(onStartedAgain)), m_nPipe(OpenPipe(szProgramName)),
      m_nFolder(open(szSettingsFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (!Claim(m_nPipe)) {
        [[maybe_unused]] const ssize_t nWritten = write(m_nPipe, "!", 1);  // a full pipe says the same
        return;
    }
    m_bFirst = Claim(m_nFolder);
    if (m_bFirst && m_nPipe >= 0)
        Listen();
}

void SingleInstance::Listen()
{
    m_nWatch = g_unix_fd_add(
        m_nPipe, G_IO_IN,
        [](int, GIOCondition, void* pSelf) -> gboolean {
            static_cast<SingleInstance*>(pSelf)->OnKnock();
            return G_SOURCE_CONTINUE;
        },
        this);
}

SingleInstance::~SingleInstance()
{
    if (m_nWatch)
        g_source_remove(m_nWatch);
    for (const int nFile : {m_nFolder, m_nPipe}) {
        if (nFile >= 0)
            close(nFile);
    }
}

void SingleInstance::OnKnock()
{
    char knock = 0;
    if (read(m_nPipe, &knock, 1) == 1)
        m_OnStartedAgain();
}

}  // namespace velbrin
