#include "foundation/app_module.h"

#include <cstring>
#include <filesystem>

namespace velbrin {

void uCAppModule::SetProgramPath(const char* szFirstArgument)
{
    m_strPath = szFirstArgument;

    // A bare name found through PATH, or a link to the program, does not tell where the program is.
    std::error_code error;
    if (chFind<char, true>(m_strPath, '/') && !std::filesystem::is_symlink(m_strPath.c_str(), error))
        return;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        m_strPath = executable.c_str();
}

_chTString<char> uCAppModule::GetPathOf(const char* szName) const
{
    const int nFolderLength = etlGetFileNamePos(m_strPath);
    _chTString<char> strPath;
    char* szPath = strPath.GetBuffer(nFolderLength + 1 + static_cast<int>(std::strlen(szName)));
    chStrncpy(szPath, m_strPath.c_str(), nFolderLength);
    etlPathAppend(szPath, szName);
    return strPath;
}

}  // namespace velbrin
