#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace velbrin {

// A standard file stream that closes itself.
class chFileStdio {
public:
    static constexpr unsigned MODE_WRITE = 0x0001;
    static constexpr unsigned MODE_READ_WRITE = 0x0002;
    static constexpr unsigned MODE_CREATE = 0x1000;
    static constexpr unsigned MODE_KEEP = 0x2000;  // with MODE_CREATE: append, do not truncate
    static constexpr unsigned MODE_TEXT = 0x4000;
    static constexpr unsigned MODE_BINARY = 0x8000;

    // On failure errno says why.
    bool Open(const char* szFileName, unsigned nFlags);

    // Creates a new file for writing text, which fails with EEXIST where anything stands at that name
    // already, a link to somewhere else included.
    bool CreateToWrite(const char* szFileName);

    // For reading text from a file that anyone may have put there. Only a regular file, links followed, is
    // opened; anything else (a named pipe, a device, a folder) is refused at once, with errno EINVAL, and is
    // neither waited for nor read.
    bool OpenRegularToRead(const char* szFileName);

    // Returns the number of bytes read.
    std::size_t Read(void* pBuffer, std::size_t nSize);

    // The next line with its line end, cut at nMaxLength bytes; empty at the end of the file.
    std::string ReadLine(std::size_t nMaxLength);

    // Whether a read stopped for another reason than the end of the file.
    bool HasFailed() const;

    // False unless all of the text has reached the disk.
    bool WriteThrough(std::string_view text);

private:
    struct Closer {
        void operator()(std::FILE* pStream) const { std::fclose(pStream); }
    };

    std::unique_ptr<std::FILE, Closer> m_pStream;
};

// Gives a file new content in one step: whatever happens, it holds all of the old or all of the new.
// The file keeps its mode, and a symbolic link keeps pointing at it. The content goes first into a draft
// beside the file, "<name>.new<id of the writing thread>"; the drafts that writers left when they died are
// removed on the way. Where something else stands at the draft's name, the write fails and leaves it be.
bool etlReplaceFile(const char* szFileName, std::string_view content);

}  // namespace velbrin
