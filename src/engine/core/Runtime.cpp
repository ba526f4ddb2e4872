#include "engine/core/Runtime.h"

#include "engine/core/RunLogged.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"

#include <mutex>

namespace Engine {
namespace {

Runtime* g_Current = nullptr;

class PostedCalls {
public:
    void Add(std::function<void()> function)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Calls.push_back(std::move(function));
    }

    std::vector<std::function<void()>> Take()
    {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Calls, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Calls;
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

void DestroyStatics()
{
    while (!Statics().empty()) {
        const auto newest = std::move(Statics().back());
        Statics().pop_back();
    }
}

} // namespace

void* Detail::FindStatic(TypeId type)
{
    for (const auto& [id, object] : Statics()) {
        if (id == type)
            return object.get();
    }
    return nullptr;
}

void* Detail::AddStatic(TypeId type, std::shared_ptr<void> object)
{
    return Statics().emplace_back(type, std::move(object)).second.get();
}

Runtime::Runtime(IClock& clock) : m_Clock(clock)
{
    if (g_Current)
        throw InvalidOperationException("A runtime already exists");
    g_Current = this;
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

void Runtime::Step(double seconds)
{
    ++m_FrameCount;
    m_UnscaledDelta = seconds;
    m_Delta = seconds * m_Scale;
    m_Now += m_Delta;

    for (const auto& call : Posted().Take())
        RunLogged(call);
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

void Runtime::DestroyFlows()
{
    Detail::DestroyAllWaitingFlows();
    Posted().Take();
}

IClock& Time::Clock()
{
    static SystemClock systemClock;
    return g_Current ? g_Current->m_Clock : systemClock;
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
