#pragma once

#include "foundation/clock.h"

namespace velbrin {

// A thread that the clock knows of. Every thread of the program is one of these.
class xThread {
public:
    xThread() = default;
    ~xThread() { Join(); }

    // False when the thread cannot be created. An earlier run is joined first.
    bool Start(std::function<void()> body);

    // Waits for the end of the body; does nothing when none was started.
    void Join();

    bool HasEnded() const { return m_Ended.IsSet(); }

private:
    std::thread m_Thread;
    xEvent m_Ended;
};

}  // namespace velbrin
