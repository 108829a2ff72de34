#pragma once

#include <functional>
#include <memory>

namespace velbrin {

// The main thread's event loop. It also serves the VoIP client's callbacks and the window.
class RunLoop {
public:
    virtual ~RunLoop() = default;

    // Calls back as soon as the loop runs and then at every interval, for the life of the loop. A tick
    // that was missed is not made up.
    virtual void AddTimer(unsigned nIntervalMs, std::function<void()> callback) = 0;

    // For any thread: runs the task on the loop, after those posted before it.
    virtual void Post(std::function<void()> task) = 0;

    // Returns after Stop, also when that came first.
    virtual void Run() = 0;

    // For any thread.
    virtual void Stop() = 0;
};

// For as long as it exists, SIGINT, SIGTERM and SIGHUP call onQuitSignal on the loop; without one they
// stop the loop.
std::unique_ptr<RunLoop> CreateMainRunLoop(std::function<void()> onQuitSignal = {});

}  // namespace velbrin
