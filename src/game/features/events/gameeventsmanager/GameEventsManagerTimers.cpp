/*
 * Times the daily cycle by polling the local clock. When the end time is reached, the event passes
 * from the inner timer through the cycle timer to the provider, which announces the end and
 * launches the next cycle, so the chain renews itself. Init has to come first on the cycle timer
 * and the provider, as it sets the pointers used for launching and comparing cycles.
 */
#include "game/features/events/gameeventsmanager/GameEventsManagerTimers.h"

#include "engine/core/WaitBeat.h"

namespace Features::GameEventsManager {

void GameEventsManagerTimer::Launch(DateTime endTime)
{
    m_EndTime = endTime;
    WaitForEnd(m_Cancellation.Restart());
}

Task<> GameEventsManagerTimer::WaitForEnd(CancellationToken token)
{
    while (GetTimeSpanToEnd() > TimeSpan()) {
        co_await Wait::NextMultipleOf(0.5);
        // Checked before the clock is read again, so a wait cancelled meanwhile leaves by
        // exception and skips the event below.
        token.ThrowIfCancellationRequested();
    }
    OnTimeEnded.SafeInvoke();
}

void GameEventsManagerCycleTimer::Init(IGameEventsManagerConfigs& configs)
{
    m_Configs = &configs;
    m_Timer.OnTimeEnded.Subscribe(this, [this] { OnTimeEnded.SafeInvoke(); });
}

void GameEventsManagerCycleTimer::LaunchTimer()
{
    m_Timer.Launch(GetCurrentCycleStartTime().AddDays(1));
}

DateTime GameEventsManagerCycleTimer::GetCurrentCycleStartTime() const
{
    // With a shift outside the day, a cycle could be over before it is launched.
    constexpr int Day = 24 * 60 * 60;
    // In C++ -3600 % Day stays -3600; adding a day gives 82800, which is 23:00.
    const int shift = (m_Configs->ResetTimeShift() % Day + Day) % Day;

    const DateTime now = Time::LocalNow();
    const DateTime today = now.Date().AddSeconds(shift);
    return now < today ? today.AddDays(-1) : today;
}

void GameEventsManagerTimersProvider::Init(GameEventsManagerUserModel& userModel)
{
    m_UserModel = &userModel;
    m_CycleTimer.Init(m_Configs);
    m_CycleTimer.OnTimeEnded.Subscribe(this, [this] {
        // Listeners run before the relaunch, so IsNewCycle is still true for them.
        OnCycleEnded.SafeInvoke();
        LaunchCycle();
    });
}

bool GameEventsManagerTimersProvider::IsNewCycle() const
{
    return m_UserModel->LastCycleStartDateTime() != m_CycleTimer.GetCurrentCycleStartTime();
}

void GameEventsManagerTimersProvider::LaunchCycle()
{
    m_CycleTimer.LaunchTimer();
    m_UserModel->SetLastCycleStartDateTime(m_CycleTimer.GetCurrentCycleStartTime());
}

} // namespace Features::GameEventsManager
