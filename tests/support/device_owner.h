// What a test needs to open a device and hear from it.
#pragma once

#include "sim/handset/handset.h"
#include "tests/support/test_thread.h"

#include <ostream>

namespace velbrin::test {

struct Event {
    unsigned uMsg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    bool operator==(const Event&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const Event& event);
};

// The owner of a device, on a thread of its own.
class EventLog : public uCWindow {
public:
    EventLog();
    ~EventLog() override;

    // The events since the last call.
    std::vector<Event> Take();

private:
    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

    std::vector<Event> m_Events;
    TestThread m_Thread;
};

unsigned FamilyOf(sim::Model model);

}  // namespace velbrin::test
