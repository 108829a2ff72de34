#pragma once

#include "foundation/trace.h"

#include <string>
#include <vector>

namespace velbrin::test {

// Collects the trace for as long as it lives. One at a time.
class TraceRecorder {
public:
    TraceRecorder();
    ~TraceRecorder();

    // The lines since the last call.
    std::vector<std::string> Take();

private:
    TraceSink m_Previous;
};

}  // namespace velbrin::test
