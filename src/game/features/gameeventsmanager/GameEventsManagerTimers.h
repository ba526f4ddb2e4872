#pragma once

#include "game/features/gameeventsmanager/GameEventsManagerConfigs.h"
#include "game/features/gameeventsmanager/GameEventsManagerUserModel.h"

namespace Features::GameEventsManager {

/// Waits for a moment of the device's local clock.
class GameEventsManagerTimer final : public Owner {
public:
    Event<> OnTimeEnded;

    void Launch(DateTime endTime);
    void Stop() { m_Cancellation.Cancel(); }
    /// Zero until it has been launched.
    TimeSpan GetTimeSpanToEnd() const { return m_EndTime ? *m_EndTime - Time::LocalNow() : TimeSpan(); }

private:
    Task<> WaitForEnd(CancellationToken token);

    std::optional<DateTime> m_EndTime;
    CancellationTokenSource m_Cancellation;
};

/// The daily cycle, which follows the device's local time and not the application clock.
class GameEventsManagerTimersProvider final : public Owner {
public:
    /// Raised while the model still names the old cycle. The next one is launched afterwards.
    Event<> OnCycleEnded;

    explicit GameEventsManagerTimersProvider(GameEventsManagerConfigs& configs) : m_Configs(configs) {}

    void Init(GameEventsManagerUserModel& userModel);
    bool IsNewCycle() const { return m_UserModel->LastCycleStartDateTime() != GetCurrentCycleStartTime(); }
    void LaunchCycle();
    void StopTimers() { m_CycleTimer.Stop(); }

private:
    DateTime GetCurrentCycleStartTime() const;

    GameEventsManagerConfigs& m_Configs;
    GameEventsManagerUserModel* m_UserModel = nullptr;
    GameEventsManagerTimer m_CycleTimer;
};

} // namespace Features::GameEventsManager
