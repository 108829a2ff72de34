#include "foundation/trace.h"

#include "foundation/tstring.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace velbrin {
namespace {

void WriteToStandardError(const char* szLine)
{
    std::fprintf(stderr, "%s\n", szLine);
}

_chTString<char> Indentation(long nDepth)
{
    _chTString<char> strIndent;
    strIndent.RepeatFill(' ', static_cast<int>(2 * nDepth));
    return strIndent;
}

}  // namespace

uCTraceHelper::uCTraceHelper()
    : m_Depths(_chTempString<char>("Object_System_%s_%x", "stackDeepth", static_cast<unsigned>(getpid())))
{
    if (etlEquals(std::getenv("VELBRIN_TRACE"), "1"))
        m_Sink = WriteToStandardError;
    etlTrace("Last build at %s %s", __DATE__, __TIME__);
}

long uCTraceHelper::AddToDepth(long nChange)
{
    const std::scoped_lock lock(m_Lock);
    return m_Depths->find_or_alloc(pthread_self(), true)->value += nChange;
}

void etlTrace(const char* szFormat, ...)
{
    const TraceSink sink = _TraceHelper.Sink();
    if (!sink)
        return;
    _chTString<char> strLine;
    va_list arguments;
    va_start(arguments, szFormat);
    strLine.FormatV(szFormat, arguments);
    va_end(arguments);
    sink(strLine);
}

_TraceStack::_TraceStack(const char* szName) : m_szName(_TraceHelper.Sink() ? szName : nullptr)
{
    if (m_szName)
        etlTrace("%s{  %s", Indentation(_TraceHelper.AddToDepth(1)).c_str(), m_szName);
}

_TraceStack::~_TraceStack()
{
    if (m_szName)
        etlTrace("%s}  %s", Indentation(_TraceHelper.AddToDepth(-1) + 1).c_str(), m_szName);
}

}  // namespace velbrin
