#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// Rasters made on a small pool of threads beside the frames, so that a frame that needs a picture or a label finds
// it made. A job's work holds copies of all it reads (images, outlines, colours, paths), and touches nothing that its
// item or the scene owns; what it made is handed back to the item on the item's own thread.
namespace Engine::RasterJobs {

class Job : public std::enable_shared_from_this<Job> {
public:
    explicit Job(std::function<void()> work);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    /// Once its work has run, here or on the pool, and it was not dropped.
    bool IsDone() const { return m_State.load(std::memory_order_acquire) == Done; }

    /// Ends with the work done: runs it here if no thread has started it yet, else helps the pool with what waits,
    /// and waits for it at last (counted as the frames' own time, see FrameCosts.h).
    void Finish();

    /// Its work need not run: left out if it has not started.
    void Drop();

    /// Called on the thread of the game's event loop once the pool has done the work, through that loop: not when the
    /// work ran in `Finish`, nor once the job is dropped or nothing holds it any more.
    void WhenDone(std::function<void()> then);

private:
    friend class Pool;
    enum State { Waiting, Running, Done, Dropped };

    // Whoever moves it from waiting to running runs it.
    bool Claim();
    void Run();

    std::function<void()> m_Work;
    std::atomic<int> m_State{Waiting};
    std::mutex m_Mutex;
    std::condition_variable m_Ended;
    std::function<void()> m_WhenDone; // read and written on the asking thread only
};

/// Queues `work` for the pool.
std::shared_ptr<Job> Start(std::function<void()> work);

/// Whether the calling thread is one of the pool's.
bool IsBeside();

/// Waits until every job queued so far has run or was dropped.
void WaitForAll();
/// The same, but no later than `deadline`; false when some job was still on its way then.
bool WaitForAllUntil(std::chrono::steady_clock::time_point deadline);

} // namespace Engine::RasterJobs
