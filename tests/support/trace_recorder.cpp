/*
 * Diverts the trace into a shared list while a recorder lives. A mutex lets other threads trace
 * while the test takes the lines.
 */
#include "tests/support/trace_recorder.h"

namespace velbrin::test {
namespace {

std::mutex g_Mutex;
std::vector<std::string> g_Lines;

void Record(const char* szLine)
{
    const std::scoped_lock lock(g_Mutex);
    g_Lines.emplace_back(szLine);
}

}  // namespace

TraceRecorder::TraceRecorder() : m_Previous(_TraceHelper.SetSink(Record)) {}

TraceRecorder::~TraceRecorder()
{
    // The old sink returns first, so no late line survives the clearing.
    _TraceHelper.SetSink(m_Previous);
    Take();
}

std::vector<std::string> TraceRecorder::Take()
{
    const std::scoped_lock lock(g_Mutex);
    return std::exchange(g_Lines, {});
}

}  // namespace velbrin::test
