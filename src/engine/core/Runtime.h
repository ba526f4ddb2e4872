#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

#include <functional>
#include <memory>

namespace Engine {

/// One run of the application: its clock, its frame loop and its static state. There is one at a time, and
/// all of it is gone when the object is, so a test can start the game many times in one process.
class Runtime {
public:
    /// The clock must outlive the runtime.
    explicit Runtime(IClock& clock);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    /// Runs one frame that is `seconds` after the last: posted calls, `OnFrameStart`, `OnUpdate`, due waits,
    /// `OnLateUpdate`, end-of-frame waits, `OnFrameEnd`. It does not move the clock.
    void Step(double seconds);

    /// Runs a function on the main thread, early in the next frame. Safe from any thread.
    static void Post(std::function<void()> function);

    /// Destroys every waiting flow. An application does this first when it shuts down, so that the flows'
    /// guards still find the services they use.
    void DestroyFlows();

    Event<> OnFrameStart; ///< Input and network.
    Event<> OnUpdate; ///< Components.
    Event<> OnLateUpdate; ///< Tweens and animations.
    Event<> OnFrameEnd; ///< Destruction of scene objects.

private:
    friend class Time;

    IClock& m_Clock;
    double m_Scale = 1;
    double m_Delta = 0;
    double m_UnscaledDelta = 0;
    double m_Now = 0;
    long long m_FrameCount = 0;
};

namespace Detail {
void* FindStatic(TypeId type);
void* AddStatic(TypeId type, std::shared_ptr<void> object);
} // namespace Detail

/// The one T of this run, made on first use and destroyed with the `Runtime`. Use it in place of static variables.
template <class T>
T& Static()
{
    void* object = Detail::FindStatic(TypeIdOf<T>());
    return *static_cast<T*>(object ? object : Detail::AddStatic(TypeIdOf<T>(), MakeShared<T>()));
}

} // namespace Engine
