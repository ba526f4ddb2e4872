#include "hosted/sdkthread/SdkThread.h"

#include "engine/core/Runtime.h"

#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <utility>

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
        WakeHere();
        m_Asked.notify_one();
        m_Answered.wait(lock, [this] { return !m_Call; });
    }

private:
    /// Lets the thread wake on the caller's processor, which the caller leaves as it waits: woken where another
    /// program ran, it waited for that one's turn to end, up to 5 ms on a busy machine.
    void WakeHere()
    {
        const int processor = ::sched_getcpu();
        if (!m_Allowed.IsKnown || processor < 0 || !CPU_ISSET(processor, &m_Allowed.Set))
            return;
        cpu_set_t here;
        CPU_ZERO(&here);
        CPU_SET(processor, &here);
        m_IsBound = ::pthread_setaffinity_np(m_Thread.native_handle(), sizeof here, &here) == 0;
    }

    void Serve()
    {
        std::unique_lock lock(m_Guard);
        for (;;) {
            m_Asked.wait(lock, [this] { return m_Call || m_IsEnding; });
            if (!m_Call)
                return;
            // Free to move again before the answer runs, and so is any thread that the answer starts.
            if (std::exchange(m_IsBound, false))
                ::sched_setaffinity(0, sizeof m_Allowed.Set, &m_Allowed.Set);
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
    /// The processors that the thread may run on: those of the game's thread as it made it.
    struct Processors {
        cpu_set_t Set{};
        bool IsKnown = ::sched_getaffinity(0, sizeof Set, &Set) == 0;
    };
    const Processors m_Allowed;
    bool m_IsBound = false;
    std::thread m_Thread;
};

} // namespace

void AnswerFromSdkThread(std::function<void()> answer)
{
    Runtime::Post([answer = std::move(answer)] { Static<SdkThread>().Run(answer); });
}

} // namespace Hosted
