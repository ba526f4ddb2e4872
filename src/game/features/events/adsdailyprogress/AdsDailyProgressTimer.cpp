/*
 * Stores the window's end in local clock seconds and raises OnTimeEnded after waiting in real
 * time. Init sets both going; Stop, or a second Init, cancels the wait in progress.
 */
#include "game/features/events/adsdailyprogress/AdsDailyProgressTimer.h"

namespace Features::AdsDailyProgress {

std::int64_t LocalNowSeconds()
{
    return static_cast<std::int64_t>((Time::LocalNow() - DateTime::UnixEpoch()).TotalSeconds());
}

std::int64_t LocalTodaySeconds()
{
    return static_cast<std::int64_t>((Time::LocalNow().Date() - DateTime::UnixEpoch()).TotalSeconds());
}

void AdsDailyProgressTimer::Init(double timeLeft)
{
    m_EndTime = static_cast<double>(LocalNowSeconds()) + timeLeft;
    Launch(timeLeft, m_Source.Restart());
}

void AdsDailyProgressTimer::Stop()
{
    m_Source.Cancel();
}

double AdsDailyProgressTimer::GetTimeLeft() const
{
    return m_EndTime - static_cast<double>(LocalNowSeconds());
}

Task<> AdsDailyProgressTimer::Launch(double timeLeft, CancellationToken token)
{
    // A negative time skips the wait and goes straight on to the event.
    if (timeLeft >= 0)
        co_await Wait::RealSeconds(timeLeft, token);
    // Keeps the event from being raised once the token is cancelled.
    if (!token.IsCancellationRequested())
        OnTimeEnded.SafeInvoke();
}

} // namespace Features::AdsDailyProgress
