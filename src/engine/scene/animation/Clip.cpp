#include "engine/scene/animation/Clip.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

REGISTER_QML_TYPE(Clip)
REGISTER_QML_TYPE(ClipEvent)

namespace {

constexpr double DefaultDuration = 250;
/// Keeps sums of frame times from missing a moment by a rounding error.
constexpr double Tolerance = 0.01;

// Qt keeps the class of its animations private, so they are driven by name, as QML does.
bool IsAnimation(const QObject* object)
{
    return object->inherits("QQuickAbstractAnimation");
}

bool IsRunning(const QObject* animation)
{
    return animation->property("running").toBool();
}

struct ClipChanges {
    long long Count = 0;
};

} // namespace

long long& Clip::Changes()
{
    return Static<ClipChanges>().Count;
}

std::vector<ClipBehaviour*> Clip::Behaviours() const
{
    std::vector<ClipBehaviour*> behaviours;
    for (QObject* object : m_Content) {
        if (auto* behaviour = qobject_cast<ClipBehaviour*>(object))
            behaviours.push_back(behaviour);
    }
    return behaviours;
}

void Clip::Start(QObject* defaultTarget)
{
    m_Time = 0;
    m_ShownStep = StepNow();
    m_HasEnded = false;
    m_Length = Prepare(defaultTarget, DefaultDuration);
    m_Keyframes = {this};
    m_Animations.clear();
    m_ComingEvents.clear();

    for (QObject* object : std::as_const(m_Content)) {
        if (auto* keyframes = qobject_cast<Keyframes*>(object)) {
            m_Length = std::max(m_Length,
                keyframes->Prepare(
                    m_Target.value_or(defaultTarget), m_Duration >= 0 ? m_PlayDuration : DefaultDuration));
            m_Keyframes.push_back(keyframes);
        } else if (auto* event = qobject_cast<ClipEvent*>(object)) {
            m_Length = std::max(m_Length, event->At);
            m_ComingEvents.push_back(event);
        } else if (IsAnimation(object)) {
            m_Animations.push_back(object);
        }
    }
    std::ranges::stable_sort(m_Keyframes, {}, &Keyframes::m_Delay);

    // Backwards, so that of several keyframes for one property the earliest sets the first pose.
    for (auto keyframes = m_Keyframes.rbegin(); keyframes != m_Keyframes.rend(); ++keyframes) {
        if ((*keyframes)->m_Delay > 0)
            (*keyframes)->Show(0);
    }
    ShowAll(0);
    for (QObject* animation : m_Animations)
        QMetaObject::invokeMethod(animation, "restart");
}

std::vector<ClipEvent*> Clip::Advance(double milliseconds)
{
    m_Time += milliseconds;
    const bool isPastKeys = m_Time >= m_Length - Tolerance;
    const long long step = StepNow();
    if (isPastKeys)
        ShowAll(m_Length + Tolerance);
    else if (m_Rate <= 0 || std::exchange(m_ShownStep, step) != step)
        ShowAll(m_Time);
    m_HasEnded = isPastKeys && std::ranges::none_of(m_Animations, IsRunning);

    std::vector<ClipEvent*> passed;
    std::erase_if(m_ComingEvents, [&](ClipEvent* event) {
        const bool isDue = m_HasEnded || (event->At >= 0 && m_Time >= event->At - Tolerance);
        if (isDue)
            passed.push_back(event);
        return isDue;
    });
    return passed;
}

long long Clip::StepNow() const
{
    // Steps of the game's clock, not of the clip's, so that all clips of one rate change in the same frames.
    return m_Rate > 0 ? static_cast<long long>(std::floor(Time::Now() * m_Rate)) : 0;
}

double Clip::NextChangeAt() const
{
    const double now = Time::Now();
    if (m_Rate <= 0 || !m_Animations.empty())
        return now;
    // A little past the step's start, which the rounding of the frame time could otherwise miss.
    constexpr double Past = 1e-6;
    double at = static_cast<double>(StepNow() + 1) / m_Rate + Past;
    at = std::min(at, now + std::max(m_Length - m_Time, 0.0) / 1000);
    for (const ClipEvent* event : m_ComingEvents) {
        if (event->At >= 0)
            at = std::min(at, now + std::max(event->At - m_Time, 0.0) / 1000);
    }
    return at;
}

void Clip::Stop(bool jumpToEnd)
{
    if (jumpToEnd)
        ShowAll(m_Length + Tolerance);
    for (QObject* animation : m_Animations) {
        if (jumpToEnd)
            QMetaObject::invokeMethod(animation, "complete");
        QMetaObject::invokeMethod(animation, "stop");
    }
}

void Clip::SetPaused(bool isPaused)
{
    for (QObject* animation : m_Animations) {
        if (IsRunning(animation))
            animation->setProperty("paused", isPaused);
    }
}

void Clip::ShowAll(double time)
{
    for (Keyframes* keyframes : m_Keyframes)
        keyframes->Show(time);
}

} // namespace Engine
