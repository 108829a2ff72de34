// Diagnostic output. It is discarded unless the environment has VELBRIN_TRACE=1, which sends it to
// standard error.
#pragma once

#include "foundation/locks.h"
#include "foundation/obj_map.h"
#include "foundation/process_object.h"

#include <atomic>

#include <pthread.h>

namespace velbrin {

// Takes one line, without its line end. Called on any thread.
using TraceSink = void (*)(const char* szLine);

class uCTraceHelper {
public:
    uCTraceHelper();

    // Null while tracing is off.
    TraceSink Sink() const { return m_Sink; }

    // Returns the sink it replaces.
    TraceSink SetSink(TraceSink sink) { return m_Sink.exchange(sink); }

    // Changes the calling thread's nesting depth and returns the new one.
    long AddToDepth(long nChange);

private:
    std::atomic<TraceSink> m_Sink = nullptr;
    xCritSecLock m_Lock;
    uCProcessObject<chObjMap<pthread_t, long, 16>> m_Depths;
};

extern uCTraceHelper _TraceHelper;

[[gnu::format(printf, 1, 2)]] void etlTrace(const char* szFormat, ...);

// Traces the entry into a scope and the exit from it, indented by the thread's nesting depth.
class _TraceStack {
public:
    // The name must outlive the scope.
    explicit _TraceStack(const char* szName);
    _TraceStack(const _TraceStack&) = delete;
    _TraceStack& operator=(const _TraceStack&) = delete;
    ~_TraceStack();

private:
    const char* m_szName;  // null when the scope began with tracing off
};

}  // namespace velbrin
