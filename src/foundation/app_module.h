#pragma once

#include "foundation/tstring.h"

namespace velbrin {

// Where the program is. Its settings and resources lie beside it.
class uCAppModule {
public:
    // Takes the first program argument. Set it before any other thread starts.
    void SetProgramPath(const char* szFirstArgument);

    const char* GetProgramPath() const { return m_strPath; }

    // The path of a file in the program's folder.
    _chTString<char> GetPathOf(const char* szName) const;

private:
    _chTString<char> m_strPath;
};

extern uCAppModule _Module;

}  // namespace velbrin
