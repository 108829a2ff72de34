#include "foundation/thread.h"

namespace velbrin {

bool xThread::Start(std::function<void()> body)
{
    Join();
    m_Ended.Reset();
    m_Thread = etlClock().StartThread([this, body = std::move(body)] {
        body();
        m_Ended.Set();
    });
    return m_Thread.joinable();
}

void xThread::Join()
{
    if (!m_Thread.joinable())
        return;
    m_Ended.Wait();
    m_Thread.join();
}

}  // namespace velbrin
