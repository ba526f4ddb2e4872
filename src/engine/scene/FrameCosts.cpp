#include "engine/scene/FrameCosts.h"

#include "engine/core/Runtime.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <map>
#include <mutex>

namespace Engine::FrameCosts {
namespace {

struct Kept {
    bool IsKept = false;
    Meter* Innermost = nullptr;
    std::vector<Cost> Costs;
};

/// The thread works beside the frames now, and what it waits for is none of theirs.
thread_local bool IsBeside = false;

double SecondsOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What threads work beside the frames, for the whole process: they outlive any one runtime. A thread of a pool may
/// work for the frames at other times, so only the scopes of such work count, as they go and once they are over.
struct Besides {
    std::mutex Mutex;
    std::map<clockid_t, double> Running; // the thread's clock, and its time when the scope began
    double Ended = 0;
    std::atomic<long long> WaitedNanoseconds{0};
};

Besides& BesideThreads()
{
    static auto* besides = new Besides;
    return *besides;
}

double RealSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

double ProcessorSeconds()
{
    auto& besides = BesideThreads();
    double seconds = SecondsOf(CLOCK_PROCESS_CPUTIME_ID);
    {
        const std::scoped_lock lock(besides.Mutex);
        seconds -= besides.Ended;
        for (const auto& [clock, started] : besides.Running)
            seconds -= SecondsOf(clock) - started;
    }
    return seconds + static_cast<double>(besides.WaitedNanoseconds.load()) * 1e-9;
}

Beside::Beside()
{
    IsBeside = true;
    clockid_t clock{};
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0)
        return;
    auto& besides = BesideThreads();
    const std::scoped_lock lock(besides.Mutex);
    besides.Running[clock] = SecondsOf(clock);
}

Beside::~Beside()
{
    IsBeside = false;
    clockid_t clock{};
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0)
        return;
    auto& besides = BesideThreads();
    const std::scoped_lock lock(besides.Mutex);
    if (const auto found = besides.Running.find(clock); found != besides.Running.end()) {
        besides.Ended += SecondsOf(clock) - found->second;
        besides.Running.erase(found);
    }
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

void Meter::Rename(std::string_view what, std::string_view detail)
{
    if (!m_IsCounted)
        return;
    m_What = what;
    if (!detail.empty())
        (m_What += ' ') += detail;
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
