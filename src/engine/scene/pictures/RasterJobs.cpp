#include "engine/scene/pictures/RasterJobs.h"

#include "engine/scene/FrameCosts.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <deque>

namespace Engine::RasterJobs {

namespace {

thread_local bool IsPoolThread = false;

} // namespace

/// At most two threads at a time: the rasters of one frame are few, and the machine runs the game's own threads beside
/// them. They are threads of Qt's global pool, which its raster engine does not hand a large blend to, as it does from
/// any other thread: those who helped with a raster would be other threads, their time the frames'.
class Pool {
public:
    static Pool& Get()
    {
        // Never destroyed: what it holds is let go as the application ends.
        static auto* pool = new Pool;
        return *pool;
    }

    void Add(std::shared_ptr<Job> job)
    {
        bool isServed = false;
        {
            const std::scoped_lock lock(m_Mutex);
            m_Queue.push_back(std::move(job));
            ++m_Queued;
            isServed = m_Serving >= Threads;
            if (!isServed)
                ++m_Serving;
        }
        if (!isServed)
            QThreadPool::globalInstance()->start([this] { Serve(); });
    }

    /// Runs one waiting job on this thread; false when none waits.
    bool RunOne()
    {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                const std::scoped_lock lock(m_Mutex);
                if (m_Queue.empty())
                    return false;
                job = std::move(m_Queue.front());
                m_Queue.pop_front();
            }
            const bool isRun = job->Claim();
            if (isRun) {
                job->Run();
                Tell(job);
            }
            Ended();
            if (isRun)
                return true;
        }
    }

    void WaitForAll()
    {
        std::unique_lock lock(m_Mutex);
        m_AllEnded.wait(lock, [this] { return IsIdle(); });
    }

    bool WaitForAllUntil(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(m_Mutex);
        return m_AllEnded.wait_until(lock, deadline, [this] { return IsIdle(); });
    }

private:
    static constexpr int Threads = 2;

    // Under the lock.
    bool IsIdle() const { return m_Ended == m_Queued && m_Serving == 0; }

    Pool()
    {
        // Nothing is drawn once the game's application has gone, and what Qt tears down after it must not be in use.
        qAddPostRoutine([] { Get().DropAll(); });
    }

    void DropAll()
    {
        {
            const std::scoped_lock lock(m_Mutex);
            for (const auto& job : m_Queue)
                job->Drop();
        }
        WaitForAll();
    }

    // Until nothing waits, when the thread goes back to Qt's pool.
    void Serve()
    {
        const FrameCosts::Beside beside;
        IsPoolThread = true;
        for (;;) {
            std::shared_ptr<Job> job;
            {
                const std::scoped_lock lock(m_Mutex);
                if (m_Queue.empty()) {
                    --m_Serving;
                    break;
                }
                job = std::move(m_Queue.front());
                m_Queue.pop_front();
            }
            if (job->Claim()) {
                job->Run();
                // Let go of it before it is told: were it still held here when the event loop tells it, an item that
                // had let go of it meanwhile, and is gone, would be called.
                std::weak_ptr<Job> done = std::exchange(job, {});
                Tell(std::move(done));
            }
            Ended();
        }
        IsPoolThread = false;
        m_AllEnded.notify_all();
    }

    // The asking thread hears of it through its event loop; a job that nobody holds any more is not told.
    static void Tell(std::weak_ptr<Job> job)
    {
        if (auto* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application,
                [weak = std::move(job)] {
                    const std::shared_ptr<Job> done = weak.lock();
                    if (done && done->IsDone() && done->m_WhenDone)
                        std::exchange(done->m_WhenDone, {})();
                },
                Qt::QueuedConnection);
        }
    }

    void Ended()
    {
        {
            const std::scoped_lock lock(m_Mutex);
            ++m_Ended;
        }
        m_AllEnded.notify_all();
    }

    std::mutex m_Mutex;
    std::condition_variable m_AllEnded;
    std::deque<std::shared_ptr<Job>> m_Queue;
    long long m_Queued = 0;
    long long m_Ended = 0;
    int m_Serving = 0;
};

Job::Job(std::function<void()> work) : m_Work(std::move(work))
{
}

bool Job::Claim()
{
    int waiting = Waiting;
    return m_State.compare_exchange_strong(waiting, Running, std::memory_order_acq_rel);
}

void Job::Run()
{
    m_Work();
    m_Work = {};
    {
        const std::scoped_lock lock(m_Mutex);
        m_State.store(Done, std::memory_order_release);
    }
    m_Ended.notify_all();
}

void Job::Finish()
{
    if (Claim()) {
        Run();
        return;
    }
    // What the pool has not started yet is as well made here as waited for.
    while (m_State.load(std::memory_order_acquire) == Running && Pool::Get().RunOne()) {
    }
    const FrameCosts::Waiting waiting;
    std::unique_lock lock(m_Mutex);
    m_Ended.wait(lock, [this] { return m_State.load(std::memory_order_acquire) != Running; });
}

void Job::Drop()
{
    m_WhenDone = {};
    int waiting = Waiting;
    m_State.compare_exchange_strong(waiting, Dropped, std::memory_order_acq_rel);
}

void Job::WhenDone(std::function<void()> then)
{
    m_WhenDone = std::move(then);
}

std::shared_ptr<Job> Start(std::function<void()> work)
{
    auto job = std::make_shared<Job>(std::move(work));
    Pool::Get().Add(job);
    return job;
}

bool IsBeside()
{
    return IsPoolThread;
}

void WaitForAll()
{
    Pool::Get().WaitForAll();
}

bool WaitForAllUntil(std::chrono::steady_clock::time_point deadline)
{
    return Pool::Get().WaitForAllUntil(deadline);
}

} // namespace Engine::RasterJobs
