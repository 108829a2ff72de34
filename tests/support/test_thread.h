#pragma once

#include "foundation/message_thread.h"

#include <functional>

namespace velbrin::test {

// A running message thread that carries out what the test hands it.
class TestThread : public uCThread {
public:
    TestThread() { Start(); }
    ~TestThread() override { Quit(); }

    // Runs the task on the thread and waits for it.
    void Do(const std::function<void()>& task) { m_Window.SendMessage(WM_TASK, ToParam(&task)); }

    // Ends the loop without a word to the test's windows.
    void Quit() { Stop(m_Window); }

private:
    static constexpr unsigned WM_TASK = 0x7000;

    struct TaskWindow : uCWindow {
        bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM, LRESULT&) override
        {
            if (uMsg == WM_TASK)
                (*PointerIn<const std::function<void()>>(wParam))();
            if (uMsg == WM_NCDESTROY)
                PostQuitMessage();
            return uMsg == WM_TASK;
        }
    };

    bool _AtThreadBegin() override { return m_Window.CreateMsgWindow("tasks"); }
    void _AtThreadEnd() override {}

    TaskWindow m_Window;
};

}  // namespace velbrin::test
