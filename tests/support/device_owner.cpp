/*
 * Logs device events in a window on a thread of its own, and maps models to device families. The
 * window is created, emptied and destroyed by tasks on that thread, where its messages arrive too,
 * so the log needs no lock.
 */
#include "tests/support/device_owner.h"

#include "device/codes.h"
#include "foundation/tstring.h"

namespace velbrin::test {

using sim::Model;

std::ostream& operator<<(std::ostream& stream, const Event& event)
{
    return stream << _chTempString<char>("{%#x, %#zx, %zu}", event.uMsg, event.wParam, event.lParam).c_str();
}

EventLog::EventLog()
{
    m_Thread.Do([this] { CreateMsgWindow("events"); });
}

EventLog::~EventLog()
{
    // Runs before the members go, while m_Thread can still carry out a task.
    m_Thread.Do([this] { DestroyWindow(); });
}

std::vector<Event> EventLog::Take()
{
    std::vector<Event> events;
    m_Thread.Do([&] { events.swap(m_Events); });
    return events;
}

bool EventLog::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT&)
{
    if (IsDeviceEvent(uMsg))
        m_Events.push_back({uMsg, wParam, lParam});
    // False leaves a message that is no device event unhandled.
    return IsDeviceEvent(uMsg);
}

unsigned FamilyOf(Model model)
{
    switch (model) {
    case Model::Q50s:
    case Model::Q50H: return FAMILY_Q50;
    case Model::K19: return FAMILY_K19;
    case Model::L93: return FAMILY_L93;
    default: return FAMILY_DOT;
    }
}

}  // namespace velbrin::test
