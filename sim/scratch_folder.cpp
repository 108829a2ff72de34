/*
 * Makes a uniquely named temporary folder, reads and writes files in it by relative name, and
 * removes it at the end.
 */
#include "sim/scratch_folder.h"

#include "foundation/check.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace velbrin::sim {

ScratchFolder::ScratchFolder()
{
    // mkdtemp replaces the X's in place, so it needs a writable string, and m_Path can be set only
    // afterwards.
    std::string strPath = std::filesystem::temp_directory_path() / "velbrin-XXXXXX";
    VELBRIN_CHECK(mkdtemp(strPath.data()) != nullptr);
    m_Path = strPath;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code error;
    // The overload with an error code reports a failed removal without throwing from the
    // destructor.
    std::filesystem::remove_all(m_Path, error);
}

void ScratchFolder::Write(std::string_view name, std::string_view content) const
{
    std::filesystem::create_directories((m_Path / name).parent_path());
    std::ofstream(m_Path / name, std::ios::binary) << content;
}

std::string ScratchFolder::Read(std::string_view name) const
{
    std::ostringstream content;
    content << std::ifstream(m_Path / name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace velbrin::sim
