#include "game/utils/EndTimeTimer.h"

#include "engine/core/WaitBeat.h"

namespace Game::Utils {

namespace {

/// A timer that looks more often than this looks no more often while its end is further than the next beat of this
/// period: none of the looks before that beat could find the end. The device's clock, set forward past the end, is
/// noticed on the beat, with the checks of the other timers.
constexpr double RestingCheckSeconds = 0.5;

/// Until the next look at the end: the next multiple of `checkSeconds` of the frame time, or the next resting beat
/// while the end lies beyond it.
Task<> NextLook(double checkSeconds, DateTime endTime, const CancellationToken& token)
{
    if (checkSeconds < RestingCheckSeconds && Time::Scale() > 0) {
        const double now = Time::Now();
        const double untilBeat =
            (std::floor(now / RestingCheckSeconds + 1) * RestingCheckSeconds - now) / Time::Scale();
        if ((endTime - Time::LocalNow()).TotalSeconds() > untilBeat)
            return Wait::NextMultipleOf(RestingCheckSeconds, token);
    }
    return Wait::NextMultipleOf(checkSeconds, token);
}

} // namespace

void EndTimeTimer::Launch(DateTime endTime, std::optional<TimeSpan> longest)
{
    m_EndTime = endTime;
    Countdown(endTime, longest, m_Source.Restart());
}

TimeSpan EndTimeTimer::GetTimeSpanToEnd() const
{
    return m_EndTime ? *m_EndTime - Time::LocalNow() : TimeSpan();
}

Task<> EndTimeTimer::Countdown(DateTime endTime, std::optional<TimeSpan> longest, CancellationToken token)
{
    while (Time::LocalNow() < endTime && !token.IsCancellationRequested()) {
        if (longest && endTime - Time::LocalNow() > *longest) {
            endTime = Time::LocalNow() + *longest;
            m_EndTime = endTime;
            OnEndMoved.SafeInvoke(endTime);
        }
        co_await NextLook(m_CheckSeconds, endTime, token);
    }
    if (!token.IsCancellationRequested())
        OnTimeEnded.SafeInvoke();
}

} // namespace Game::Utils
