/*
 * Prints a failed condition to stderr and aborts; the file's folders are left out, so a separator
 * at 3 turns "src/a.cpp" into "a.cpp".
 */
#include "foundation/check.h"

#include "foundation/text.h"

#include <cstdio>
#include <cstdlib>

namespace velbrin {

void etlFailCheck(const char* szFile, unsigned nLine, const char* szExpression)
{
    const int nSeparator = etlGetFileNamePos(szFile);
    const char* szName = nSeparator > 0 ? szFile + nSeparator + 1 : szFile;
    std::fprintf(stderr, "%s:%u: failed assertion `%s'\n", szName, nLine, szExpression);
    std::abort();
}

}  // namespace velbrin
