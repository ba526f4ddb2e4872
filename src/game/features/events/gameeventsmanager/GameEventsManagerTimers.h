#pragma once

#include "game/features/events/gameeventsmanager/GameEventsManagerConfigs.h"
#include "game/features/events/gameeventsmanager/GameEventsManagerUserModel.h"

namespace Features::GameEventsManager {

/// Waits for a moment of the device's local clock.
class IGameEventsManagerTimer {
public:
    virtual ~IGameEventsManagerTimer() = default;

    /// Not raised by a timer that was stopped or launched anew.
    Event<> OnTimeEnded;

    virtual void Launch(DateTime endTime) = 0;
    virtual void Stop() = 0;
    /// Zero until it has been launched.
    virtual TimeSpan GetTimeSpanToEnd() const = 0;
};

class GameEventsManagerTimer final : public IGameEventsManagerTimer, public Owner {
public:
    void Launch(DateTime endTime) override;
    void Stop() override { m_Cancellation.Cancel(); }
    TimeSpan GetTimeSpanToEnd() const override { return m_EndTime ? *m_EndTime - Time::LocalNow() : TimeSpan(); }

private:
    Task<> WaitForEnd(CancellationToken token);

    std::optional<DateTime> m_EndTime;
    CancellationTokenSource m_Cancellation;
};

/// The daily cycle, which follows the device's local time and not the application clock.
class GameEventsManagerCycleTimer final : public Owner {
public:
    Event<> OnTimeEnded;

    void Init(IGameEventsManagerConfigs& configs);
    /// Until the end of the current cycle.
    void LaunchTimer();
    /// Local midnight and the shift, today or, before that moment, yesterday.
    DateTime GetCurrentCycleStartTime() const;
    void StopCycleTimer() { m_Timer.Stop(); }

private:
    IGameEventsManagerConfigs* m_Configs = nullptr;
    GameEventsManagerTimer m_Timer;
};

class IGameEventsManagerTimersProvider {
public:
    virtual ~IGameEventsManagerTimersProvider() = default;

    /// Raised while the model still names the old cycle. The next one is launched afterwards.
    Event<> OnCycleEnded;

    virtual void Init(GameEventsManagerUserModel& userModel) = 0;
    /// The model names another cycle than the current one.
    virtual bool IsNewCycle() const = 0;
    /// Watches the end of the current cycle, and names it in the model.
    virtual void LaunchCycle() = 0;
    virtual void StopTimers() = 0;
};

class GameEventsManagerTimersProvider final : public IGameEventsManagerTimersProvider, public Owner {
public:
    explicit GameEventsManagerTimersProvider(IGameEventsManagerConfigs& configs) : m_Configs(configs) {}

    void Init(GameEventsManagerUserModel& userModel) override;
    bool IsNewCycle() const override;
    void LaunchCycle() override;
    void StopTimers() override { m_CycleTimer.StopCycleTimer(); }

private:
    IGameEventsManagerConfigs& m_Configs;
    GameEventsManagerUserModel* m_UserModel = nullptr;
    GameEventsManagerCycleTimer m_CycleTimer;
};

} // namespace Features::GameEventsManager
