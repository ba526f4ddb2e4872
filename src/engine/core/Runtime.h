#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <source_location>
#include <string>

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
    /// Moves the frame time on by a rest of the frame loop (see `NextStep`), in which no frame ran: waits for
    /// seconds see it, while what moves by the frames' deltas, as tweens and animations, goes on from where it was.
    void Rest(double seconds);

    /// Runs a function on the main thread, early in the next frame. Safe from any thread.
    static void Post(std::function<void()> function);

    /// When the frame loop must run its next step, by what the last one left. Until then nothing moves and nothing
    /// is due, so a loop may rest: it wakes for input, for `Post` and for `RequestFrame` (see `SetWakeUp`).
    struct Due {
        /// Something moves or counts frames: the next frame, at the frame rate.
        bool NextFrame = false;
        /// The time on the real clock at which the next step is due; infinity when nothing is.
        double RealTime = std::numeric_limits<double>::infinity();
    };
    Due NextStep() const;

    /// Asks for the next frame. What moves asks in every frame in which it still moves; between frames, as a tap
    /// or the window asks, this wakes a resting loop.
    static void RequestFrame(std::source_location where = std::source_location::current());
    /// Asks for a frame once the frame time (`Time::Now`) reaches `now`, and none before it for this: what shows a few
    /// poses a second lets the loop rest between them.
    static void RequestFrameAt(double now);
    /// Where the last frame was asked for, for the console and the log; empty when nothing asked.
    std::string FrameRequester() const;
    /// Wakes a resting loop, from any thread, when a step may be due sooner than it planned. The loop sets it.
    static void SetWakeUp(std::function<void()> wakeUp);
    static bool IsStepping();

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
    bool m_IsStepping = false;
    bool m_IsFrameRequested = false;
    double m_FrameRequestedAt = std::numeric_limits<double>::infinity();
    std::source_location m_FrameRequester;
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
