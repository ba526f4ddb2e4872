#include "game/utils/EndTimeTimer.h"

#include "engine/core/WaitBeat.h"

namespace Game::Utils {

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
        co_await Wait::NextMultipleOf(m_CheckSeconds, token);
    }
    if (!token.IsCancellationRequested())
        OnTimeEnded.SafeInvoke();
}

} // namespace Game::Utils
