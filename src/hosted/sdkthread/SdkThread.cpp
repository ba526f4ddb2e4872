#include "hosted/sdkthread/SdkThread.h"

#include "engine/core/Runtime.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Hosted {
namespace {

/// Runs one call at a time, while its caller waits.
class SdkThread {
public:
    SdkThread() : m_Thread([this] { Serve(); }) {}

    ~SdkThread()
    {
        {
            const std::scoped_lock lock(m_Guard);
            m_IsEnding = true;
        }
        m_Asked.notify_one();
        m_Thread.join();
    }

    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    void Run(const std::function<void()>& call)
    {
        std::unique_lock lock(m_Guard);
        m_Call = &call;
        m_Asked.notify_one();
        m_Answered.wait(lock, [this] { return !m_Call; });
    }

private:
    void Serve()
    {
        std::unique_lock lock(m_Guard);
        for (;;) {
            m_Asked.wait(lock, [this] { return m_Call || m_IsEnding; });
            if (!m_Call)
                return;
            lock.unlock();
            (*m_Call)();
            lock.lock();
            m_Call = nullptr;
            m_Answered.notify_one();
        }
    }

    std::mutex m_Guard;
    std::condition_variable m_Asked;
    std::condition_variable m_Answered;
    const std::function<void()>* m_Call = nullptr;
    bool m_IsEnding = false;
    std::thread m_Thread;
};

} // namespace

void AnswerFromSdkThread(std::function<void()> answer)
{
    Runtime::Post([answer = std::move(answer)] { Static<SdkThread>().Run(answer); });
}

} // namespace Hosted
