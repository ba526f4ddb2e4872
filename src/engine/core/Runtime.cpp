#include "engine/core/Runtime.h"

#include "engine/core/Format.h"
#include "engine/core/RunLogged.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

Runtime* g_Current = nullptr;

class PostedCalls {
public:
    void Add(std::function<void()> function)
    {
        std::function<void()> wakeUp;
        {
            const std::scoped_lock lock(m_Mutex);
            m_Calls.push_back(std::move(function));
            if (m_Calls.size() == 1)
                wakeUp = m_WakeUp;
        }
        if (wakeUp)
            wakeUp();
    }

    bool IsEmpty()
    {
        const std::scoped_lock lock(m_Mutex);
        return m_Calls.empty();
    }

    void SetWakeUp(std::function<void()> wakeUp)
    {
        const std::scoped_lock lock(m_Mutex);
        m_WakeUp = std::move(wakeUp);
    }

    void WakeUp()
    {
        std::function<void()> wakeUp;
        {
            const std::scoped_lock lock(m_Mutex);
            wakeUp = m_WakeUp;
        }
        if (wakeUp)
            wakeUp();
    }

    std::vector<std::function<void()>> Take()
    {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Calls, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Calls;
    std::function<void()> m_WakeUp;
};

// Neither list is ever destroyed: destructors that run at exit may still use them.
PostedCalls& Posted()
{
    static auto& calls = *new PostedCalls;
    return calls;
}

auto& Statics()
{
    static auto& objects = *new std::vector<std::pair<TypeId, std::shared_ptr<void>>>;
    return objects;
}

/// Held while the list is read or changed: other threads, as the records' writers, ask for statics too, and a list
/// that grows meanwhile moves.
std::mutex& StaticsGuard()
{
    static auto& guard = *new std::mutex;
    return guard;
}

/// Where the objects last asked for are, by their type's address: the list is searched from its start, and some are
/// asked for many times a frame. Only the runtime's own thread keeps it; another searches the list.
struct FoundStatic {
    TypeId Type = nullptr;
    void* Object = nullptr;
};
std::array<FoundStatic, 128> g_Found;
std::thread::id g_FoundOn;

FoundStatic& FoundSlot(TypeId type)
{
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
    return g_Found[(reinterpret_cast<std::uintptr_t>(type) * Spread) >> 57];
}

void DestroyStatics()
{
    while (true) {
        std::pair<TypeId, std::shared_ptr<void>> newest;
        {
            const std::scoped_lock lock(StaticsGuard());
            if (Statics().empty())
                return;
            newest = std::move(Statics().back());
            Statics().pop_back();
        }
        if (FoundStatic& slot = FoundSlot(newest.first); slot.Type == newest.first)
            slot = {};
        // Destroyed here, outside the lock: a destructor may ask for statics of its own.
    }
}

} // namespace

void* Detail::FindStatic(TypeId type)
{
    FoundStatic* slot = std::this_thread::get_id() == g_FoundOn ? &FoundSlot(type) : nullptr;
    if (slot && slot->Type == type)
        return slot->Object;
    const std::scoped_lock lock(StaticsGuard());
    for (const auto& [id, object] : Statics()) {
        if (id == type) {
            if (slot)
                *slot = {type, object.get()};
            return object.get();
        }
    }
    return nullptr;
}

void* Detail::AddStatic(TypeId type, std::shared_ptr<void> object)
{
    // Another thread may have made one since this one looked: the first is the run's, and this one goes once the lock
    // is let go, as its destructor may ask for statics.
    const std::scoped_lock lock(StaticsGuard());
    for (const auto& [id, kept] : Statics()) {
        if (id == type)
            return kept.get();
    }
    return Statics().emplace_back(type, std::move(object)).second.get();
}

Runtime::Runtime(IClock& clock) : m_Clock(clock)
{
    if (g_Current)
        throw InvalidOperationException("A runtime already exists");
    g_Current = this;
    g_Found.fill({});
    g_FoundOn = std::this_thread::get_id();
}

Runtime::~Runtime()
{
    DestroyFlows();
    DestroyStatics();
    DestroyFlows();
    g_Current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!g_Current)
        throw InvalidOperationException("No runtime exists");
    return *g_Current;
}

bool Runtime::Exists()
{
    return g_Current != nullptr;
}

void Runtime::Rest(double seconds)
{
    m_Now += std::max(seconds, 0.0) * m_Scale;
}

void Runtime::Step(double seconds)
{
    ++m_FrameCount;
    m_UnscaledDelta = seconds;
    m_Delta = seconds * m_Scale;
    m_Now += m_Delta;
    m_IsFrameRequested = false;
    m_FrameRequestedAt = std::numeric_limits<double>::infinity();
    m_IsStepping = true;
    const ScopeGuard stepped([this] { m_IsStepping = false; });

    // What a posted call does is seen by the conditions of the next frame.
    for (const auto& call : Posted().Take()) {
        RunLogged(call);
        m_IsFrameRequested = true;
        m_FrameRequester = std::source_location::current();
    }
    OnFrameStart.SafeInvoke();
    OnUpdate.SafeInvoke();
    Detail::PollFrameWaits();
    OnLateUpdate.SafeInvoke();
    Detail::PollEndOfFrameWaits();
    OnFrameEnd.SafeInvoke();
}

void Runtime::Post(std::function<void()> function)
{
    Posted().Add(std::move(function));
}

Runtime::Due Runtime::NextStep() const
{
    const Detail::WaitsDue waits = Detail::PendingWaitsDue();
    Due due;
    due.NextFrame = m_IsFrameRequested || waits.NextFrame || !Posted().IsEmpty();
    due.RealTime = waits.RealTime;
    if (std::isfinite(m_FrameRequestedAt) && m_Scale > 0)
        due.RealTime = std::min(due.RealTime, Time::Real() + std::max(m_FrameRequestedAt - m_Now, 0.0) / m_Scale);
    if (waits.Conditions) {
        // On the frame time's quarters of a second, where countdowns and checks made so often wake too.
        const double poll = Wait::ConditionPollSeconds;
        const double untilPoll = std::floor(m_Now / poll + 1) * poll - m_Now;
        due.RealTime = std::min(due.RealTime, Time::Real() + (m_Scale > 0 ? untilPoll / m_Scale : poll));
    }
    return due;
}

std::string Runtime::FrameRequester() const
{
    if (!m_IsFrameRequested)
        return {};
    const std::string_view file = m_FrameRequester.file_name();
    const auto source = file.find("src/");
    return Format("{0}:{1}", source == std::string_view::npos ? file : file.substr(source), m_FrameRequester.line());
}

void Runtime::RequestFrame(std::source_location where)
{
    if (!g_Current)
        return;
    g_Current->m_FrameRequester = where;
    const bool wasRequested = std::exchange(g_Current->m_IsFrameRequested, true);
    if (!g_Current->m_IsStepping && !wasRequested)
        Posted().WakeUp();
}

void Runtime::RequestFrameAt(double now)
{
    if (!g_Current)
        return;
    g_Current->m_FrameRequestedAt = std::min(g_Current->m_FrameRequestedAt, now);
    if (!g_Current->m_IsStepping)
        Posted().WakeUp();
}

void Runtime::SetWakeUp(std::function<void()> wakeUp)
{
    Posted().SetWakeUp(std::move(wakeUp));
}

bool Runtime::IsStepping()
{
    return g_Current && g_Current->m_IsStepping;
}

void Runtime::DestroyFlows()
{
    Detail::DestroyAllWaitingFlows();
    Posted().Take();
}

IClock& Time::Clock()
{
    // The runtime first: a frame reads the clock many times, and the clock of no runtime lies apart from it.
    if (g_Current)
        return g_Current->m_Clock;
    static SystemClock systemClock;
    return systemClock;
}

float Time::Delta()
{
    return static_cast<float>(Runtime::Current().m_Delta);
}

float Time::UnscaledDelta()
{
    return static_cast<float>(Runtime::Current().m_UnscaledDelta);
}

double Time::Now()
{
    return Runtime::Current().m_Now;
}

long long Time::FrameCount()
{
    return Runtime::Current().m_FrameCount;
}

double Time::Scale()
{
    return Runtime::Current().m_Scale;
}

void Time::SetScale(double scale)
{
    Runtime::Current().m_Scale = std::max(scale, 0.0);
}

} // namespace Engine
