#include "engine/scene/FrameCosts.h"

#include "engine/core/Runtime.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

namespace Engine::FrameCosts {
namespace {

struct Kept {
    bool IsKept = false;
    Meter* Innermost = nullptr;
    std::vector<Cost> Costs;
};

double SecondsOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The threads that work beside the frames, for the whole process: they outlive any one runtime.
struct Beside {
    std::mutex Mutex;
    std::vector<clockid_t> Clocks;
    std::atomic<long long> WaitedNanoseconds{0};
};

Beside& BesideThreads()
{
    static auto* beside = new Beside;
    return *beside;
}

/// The thread works beside the frames, and what it waits for is none of theirs.
thread_local bool IsBeside = false;

double RealSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

double ProcessorSeconds()
{
    auto& beside = BesideThreads();
    double seconds = SecondsOf(CLOCK_PROCESS_CPUTIME_ID);
    {
        const std::scoped_lock lock(beside.Mutex);
        for (const clockid_t clock : beside.Clocks)
            seconds -= SecondsOf(clock);
    }
    return seconds + static_cast<double>(beside.WaitedNanoseconds.load()) * 1e-9;
}

void WorksBeside()
{
    IsBeside = true;
    clockid_t clock{};
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0)
        return;
    auto& beside = BesideThreads();
    const std::scoped_lock lock(beside.Mutex);
    beside.Clocks.push_back(clock);
}

Waiting::Waiting() : m_Started(IsBeside ? -1 : RealSeconds())
{
}

Waiting::~Waiting()
{
    if (m_Started >= 0)
        BesideThreads().WaitedNanoseconds += static_cast<long long>((RealSeconds() - m_Started) * 1e9);
}

void Keep(bool keep)
{
    auto& kept = Static<Kept>();
    kept.IsKept = keep;
    kept.Costs.clear();
}

std::vector<Cost> Take()
{
    return std::exchange(Static<Kept>().Costs, {});
}

Meter::Meter(std::string_view what, std::string_view detail) : m_IsCounted(Static<Kept>().IsKept)
{
    if (!m_IsCounted)
        return;
    m_What = what;
    if (!detail.empty())
        (m_What += ' ') += detail;
    m_Outer = std::exchange(Static<Kept>().Innermost, this);
    // Processor time, as the frames are measured.
    m_Started = ProcessorSeconds();
}

Meter::~Meter()
{
    if (!m_IsCounted)
        return;
    const double spent = ProcessorSeconds() - m_Started;
    auto& kept = Static<Kept>();
    kept.Innermost = m_Outer;
    if (m_Outer)
        m_Outer->m_Inner += spent;
    if (!kept.IsKept)
        return;
    kept.Costs.push_back({std::move(m_What), spent - m_Inner});
}

} // namespace Engine::FrameCosts
