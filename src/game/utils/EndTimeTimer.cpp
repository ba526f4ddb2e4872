#include "game/utils/EndTimeTimer.h"

namespace Game::Utils {

void EndTimeTimer::Launch(DateTime endTime)
{
    m_EndTime = endTime;
    Countdown(endTime, m_Source.Restart());
}

TimeSpan EndTimeTimer::GetTimeSpanToEnd() const
{
    return m_EndTime ? *m_EndTime - Time::LocalNow() : TimeSpan();
}

Task<> EndTimeTimer::Countdown(DateTime endTime, CancellationToken token)
{
    while (Time::LocalNow() < endTime && !token.IsCancellationRequested())
        co_await Wait::Seconds(0.5, token);
    if (!token.IsCancellationRequested())
        OnTimeEnded.SafeInvoke();
}

} // namespace Game::Utils
