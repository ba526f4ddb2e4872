#include "engine/scene/FrameCosts.h"

#include "engine/core/Runtime.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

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

    /// Qt's loading threads: each one's clock, its time when last read, and how much of it since it was found was
    /// beside the frames.
    struct Loading {
        clockid_t Clock{};
        double Read = 0;
        double Beside = 0;
    };
    std::vector<Loading> Loadings;
    /// What the loading threads that have ended spent beside the frames.
    double EndedLoadings = 0;
    bool LooksForLoadings = false;
    int Compilings = 0;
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

constexpr std::string_view LoadingThreadName = "QQmlThread";

/// The threads of the process by that name that are not known yet, from their time on.
void FindLoadings(Besides& besides)
{
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream named(task.path() / "comm");
        std::string name;
        std::getline(named, name);
        if (name != LoadingThreadName)
            continue;
        const auto tid = static_cast<pid_t>(std::strtol(task.path().filename().c_str(), nullptr, 10));
        // The clock of another thread of the process, as `pthread_getcpuclockid` makes it from the thread's id.
        const auto clock = static_cast<clockid_t>((~static_cast<unsigned>(tid) << 3) | 6);
        timespec now{};
        if (std::ranges::any_of(besides.Loadings, [&](const auto& known) { return known.Clock == clock; })
            || clock_gettime(clock, &now) != 0)
            continue;
        besides.Loadings.push_back({clock, SecondsOf(clock), 0});
    }
}

/// Takes the loading threads' time since they were last read: beside the frames unless they are compiling for them.
void ReadLoadings(Besides& besides)
{
    if (std::exchange(besides.LooksForLoadings, false))
        FindLoadings(besides);
    std::erase_if(besides.Loadings, [&](Besides::Loading& loading) {
        timespec now{};
        // A thread that has ended keeps what it spent; its id may come back as another's.
        if (clock_gettime(loading.Clock, &now) != 0) {
            besides.EndedLoadings += loading.Beside;
            return true;
        }
        const double read = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
        if (besides.Compilings == 0)
            loading.Beside += read - loading.Read;
        loading.Read = read;
        return false;
    });
}

/// Under the lock.
double ProcessorSecondsOf(Besides& besides)
{
    double seconds = SecondsOf(CLOCK_PROCESS_CPUTIME_ID) - besides.Ended;
    for (const auto& [clock, started] : besides.Running)
        seconds -= SecondsOf(clock) - started;
    return seconds + static_cast<double>(besides.WaitedNanoseconds.load()) * 1e-9;
}

} // namespace

double ProcessorSeconds()
{
    auto& besides = BesideThreads();
    const std::scoped_lock lock(besides.Mutex);
    return ProcessorSecondsOf(besides);
}

double FrameSeconds()
{
    auto& besides = BesideThreads();
    const std::scoped_lock lock(besides.Mutex);
    ReadLoadings(besides);
    double loading = besides.EndedLoadings;
    for (const auto& thread : besides.Loadings)
        loading += thread.Beside;
    return ProcessorSecondsOf(besides) - loading;
}

void LoadingThreadsAreBeside()
{
    auto& besides = BesideThreads();
    const std::scoped_lock lock(besides.Mutex);
    besides.LooksForLoadings = true;
}

Compiling::Compiling()
{
    auto& besides = BesideThreads();
    const std::scoped_lock lock(besides.Mutex);
    ReadLoadings(besides);
    ++besides.Compilings;
}

Compiling::~Compiling()
{
    auto& besides = BesideThreads();
    const std::scoped_lock lock(besides.Mutex);
    ReadLoadings(besides);
    --besides.Compilings;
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
    m_Started = FrameSeconds();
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
    const double spent = FrameSeconds() - m_Started;
    auto& kept = Static<Kept>();
    kept.Innermost = m_Outer;
    if (m_Outer)
        m_Outer->m_Inner += spent;
    if (!kept.IsKept)
        return;
    kept.Costs.push_back({std::move(m_What), spent - m_Inner});
}

} // namespace Engine::FrameCosts
