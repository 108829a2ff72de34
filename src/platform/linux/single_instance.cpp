// A named pipe in the user's runtime folder. The first instance locks it and listens; a later one finds it
// locked and writes a byte.
#include "platform/single_instance.h"

#include "foundation/check.h"
#include "foundation/tstring.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace velbrin {

SingleInstance::SingleInstance(const char* szProgramName, std::function<void()> onStartedAgain)
    : m_OnStartedAgain(std::move(onStartedAgain))
{
    const _chTempString<char> strPipe("%s/%s.instance", g_get_user_runtime_dir(), szProgramName);
    g_mkdir_with_parents(g_get_user_runtime_dir(), S_IRWXU);
    mkfifo(strPipe, S_IRUSR | S_IWUSR);
    m_nPipe = open(strPipe, O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    VELBRIN_CHECK(m_nPipe >= 0);

    if (flock(m_nPipe, LOCK_EX | LOCK_NB) != 0) {
        VELBRIN_CHECK(errno == EWOULDBLOCK);
        [[maybe_unused]] const ssize_t nWritten = write(m_nPipe, "!", 1);  // a full pipe says the same
        return;
    }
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
    close(m_nPipe);
}

void SingleInstance::OnKnock()
{
    char knock = 0;
    if (read(m_nPipe, &knock, 1) == 1)
        m_OnStartedAgain();
}

}  // namespace velbrin
