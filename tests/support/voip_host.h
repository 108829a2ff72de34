#pragma once

#include "platform/run_loop.h"
#include "tests/support/test_thread.h"
#include "voip/skype_manger.h"

#include <string>
#include <vector>

namespace velbrin::test {

// The least that the VoIP state needs around it: a window on a thread, and a main thread that runs the
// loop with the request pump. A Service<SkypeLink> must be in place.
class VoipHost : public uCWindow, public SkypeManger {
public:
    explicit VoipHost(RunLoop& loop);
    ~VoipHost() override;

    // Runs the task on the window's thread, where the lists may be read, and waits for it.
    void Do(const std::function<void()>& task) { m_Thread.Do(task); }

    // What the host was told since the last call: the client's texts, "GET_NEW_CALL <id>",
    // "GET_NEW_CONTACT <handle>", "lost with <n> calls" and "expired with <n> calls".
    std::vector<std::string> TakeEvents();

    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    void OnSkypeLost() override;
    void OnRecordsExpire() override;
    void Note(std::string event);

    RunLoop& m_Loop;
    std::mutex m_Mutex;
    std::vector<std::string> m_Events;
    TestThread m_Thread;
    xThread m_MainThread;
};

std::vector<std::string> HandlesIn(const _listContactsInfo& list);
std::vector<unsigned> IDsIn(const _listCallInfo& list);

}  // namespace velbrin::test
