#include "foundation/file_stdio.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velbrin {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_LINKS = 40;

constexpr std::string_view DRAFT_MARK = ".new";  // then the decimal id of the writing thread

std::string ModeOf(unsigned nFlags)
{
    const bool bWrite = nFlags & chFileStdio::MODE_WRITE;
    std::string strMode = bWrite ? "a" : "r";
    if (nFlags & chFileStdio::MODE_CREATE)
        strMode[0] = nFlags & chFileStdio::MODE_KEEP ? 'a' : 'w';
    if (strMode[0] == 'r' ? nFlags & chFileStdio::MODE_READ_WRITE : !bWrite)
        strMode += '+';
    strMode += nFlags & chFileStdio::MODE_BINARY ? 'b' : 't';
    return strMode;
}

// Unlike fs::canonical, this also follows a link whose target does not exist yet.
fs::path FollowLinks(fs::path path)
{
    std::error_code error;
    for (int i = 0; i < MAX_LINKS && fs::is_symlink(path, error); ++i)
        path = path.parent_path() / fs::read_symlink(path, error);
    return path;
}

std::string DraftName(const fs::path& target, pid_t nWriter)
{
    return target.string() + std::string(DRAFT_MARK) + std::to_string(nWriter);
}

// Another thread's draft is its writer's for as long as that thread may live.
bool IsStaleDraft(const fs::path& target, const fs::directory_entry& entry)
{
    const std::string prefix = target.filename().string() + std::string(DRAFT_MARK);
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix))
        return false;
    const std::string_view id = std::string_view(name).substr(prefix.size());
    pid_t nWriter = 0;
    const auto [pEnd, error] = std::from_chars(id.data(), id.data() + id.size(), nWriter);
    std::error_code statusError;
    if (error != std::errc() || pEnd != id.data() + id.size() || nWriter <= 0 ||
        std::to_string(nWriter) != id || !fs::is_regular_file(entry.symlink_status(statusError)))
        return false;
    return kill(nWriter, 0) != 0 && errno == ESRCH;
}

// What writers left behind when they were killed between draft and rename. The calling thread is writing
// none now, so its own draft goes first, even from a folder that may not be listed.
void RemoveStaleDrafts(const fs::path& target)
{
    std::error_code error;
    const fs::path own = DraftName(target, gettid());
    if (fs::is_regular_file(fs::symlink_status(own, error)))
        fs::remove(own, error);

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code removeError;
        if (IsStaleDraft(target, *entry))
            fs::remove(entry->path(), removeError);
    }
}

bool WriteDraft(chFileStdio& file, const fs::path& draft, const fs::file_status& old,
                std::string_view content)
{
    std::error_code error;
    if (fs::exists(old))
        fs::permissions(draft, old.permissions(), error);
    return !error && file.WriteThrough(content);
}

}  // namespace

bool chFileStdio::Open(const char* szFileName, unsigned nFlags)
{
    m_pStream.reset(std::fopen(szFileName, ModeOf(nFlags).c_str()));
    return m_pStream != nullptr;
}

bool chFileStdio::CreateToWrite(const char* szFileName)
{
    m_pStream.reset();
    const int nFile = open(szFileName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (nFile < 0)
        return false;
    m_pStream.reset(fdopen(nFile, "w"));
    if (m_pStream)
        return true;
    const int nError = errno;
    close(nFile);
    errno = nError;
    return false;
}

bool chFileStdio::OpenRegularToRead(const char* szFileName)
{
    m_pStream.reset();
    // Opening alone may do something to a device, so a look at what stands there comes first.
    struct stat status {};
    if (stat(szFileName, &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return false;
    }
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int nFile = open(szFileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (nFile < 0)
        return false;
    const bool bRegular = fstat(nFile, &status) == 0 && S_ISREG(status.st_mode);
    const int nFlags = bRegular ? fcntl(nFile, F_GETFL) : -1;
    if (nFlags >= 0 && fcntl(nFile, F_SETFL, nFlags & ~O_NONBLOCK) == 0)
        m_pStream.reset(fdopen(nFile, "r"));
    if (m_pStream)
        return true;
    const int nError = bRegular ? errno : EINVAL;
    close(nFile);
    errno = nError;
    return false;
}

std::size_t chFileStdio::Read(void* pBuffer, std::size_t nSize)
{
    return nSize > 0 ? std::fread(pBuffer, 1, nSize, m_pStream.get()) : 0;
}

std::string chFileStdio::ReadLine(std::size_t nMaxLength)
{
    std::string strLine;
    while (strLine.size() < nMaxLength && !strLine.ends_with('\n')) {
        const int nByte = std::getc(m_pStream.get());
        if (nByte == EOF)
            break;
        strLine += static_cast<char>(nByte);
    }
    return strLine;
}

bool chFileStdio::HasFailed() const
{
    return std::ferror(m_pStream.get()) != 0;
}

bool chFileStdio::WriteThrough(std::string_view text)
{
    std::FILE* pStream = m_pStream.get();
    return std::fwrite(text.data(), 1, text.size(), pStream) == text.size() && std::fflush(pStream) == 0 &&
           fsync(fileno(pStream)) == 0;
}

bool etlReplaceFile(const char* szFileName, std::string_view content)
{
    const fs::path target = FollowLinks(szFileName);
    std::error_code error;
    const fs::file_status old = fs::symlink_status(target, error);
    // Renaming would also replace what must not be written: a read-only file, a device, a looping link.
    if (fs::exists(old) && (!fs::is_regular_file(old) || access(target.c_str(), W_OK) != 0))
        return false;

    RemoveStaleDrafts(target);
    const fs::path draft = DraftName(target, gettid());
    bool bWritten = false;
    {
        chFileStdio file;
        // What stands at the draft's name now is none of ours: neither to write through nor to remove.
        if (!file.CreateToWrite(draft.c_str()))
            return false;
        bWritten = WriteDraft(file, draft, old, content);
    }
    if (bWritten && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    fs::remove(draft, error);
    return false;
}

}  // namespace velbrin
