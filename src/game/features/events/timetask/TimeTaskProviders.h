/*
 * Keeps what the time task remembers and how it counts down, behind three interfaces with one
 * implementation each. TimeTaskService hands the same TimeTaskUserModel to the data provider and
 * the timers provider in its Init, and that call must come before any getter, because both hold
 * the model as a pointer that starts null. The data provider turns the stored flags into questions
 * and transitions, while the timers provider turns stored end times into countdowns that raise
 * events. The service listens to those events and then tells the data provider which state comes
 * next. The rewards provider reads its list from the configs and pays through IRewardsService.
 */
#pragma once

#include "game/features/events/timetask/TimeTaskConfigs.h"
#include "game/features/events/timetask/TimeTaskUserModels.h"
#include "game/utils/EndTimeTimer.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::TimeTask {

/// The flags, the results not yet shown and the daily counters.
class ITimeTaskGeneralDataProvider {
public:
    virtual ~ITimeTaskGeneralDataProvider() = default;

    Event<> OnEventReset;
    /// With the flag that was entered, or removed.
    Event<TimeTaskEventState> OnEventStateChanged;

    virtual int EventLaunchCounter() const = 0;
    virtual bool Loser() const = 0;
    virtual bool Winner() const = 0;
    virtual int FailCount() const = 0;
    virtual int WinCount() const = 0;
    virtual bool ReadyToLaunch() const = 0;
    virtual bool InGame() const = 0;
    // Holds together with InGame, not instead of it, so code that asks InGame still sees a running
    // game during the last stand.
    virtual bool InLastStand() const = 0;
    virtual bool IsWonGame() const = 0;
    virtual bool IsLoseGame() const = 0;
    virtual bool OnCooldown() const = 0;
    virtual TimeTaskEventState EventState() const = 0;
    // TimeTaskService::ProcessGame starts no game while this holds, even when ReadyToLaunch is
    // set.
    virtual bool IsGameLimitReach() const = 0;

    // The model is kept by address and must outlive the provider.
    virtual void Init(TimeTaskUserModel& model) = 0;
    /// Clears the flags that the new one excludes. Throws for None or a combination.
    virtual void GoToState(TimeTaskEventState state) = 0;
    virtual void GoToReadyForLaunch() = 0;
    virtual void StartGame() = 0;
    // The argument tells whether the game began in the daily cycle that holds now. With a cycle
    // that starts at midnight, a two-hour game begun at 23:00 ends in the next cycle, and the
    // caller then passes false.
    virtual void LoseGame(bool isCurrentCycleGame) = 0;
    virtual void WonGame(bool isCurrentCycle) = 0;
    virtual void DeleteLoser() = 0;
    virtual void DeleteWinner() = 0;
    virtual void ResetFailWinCount() = 0;
    virtual void RemoveState(TimeTaskEventState state) = 0;
};

class TimeTaskGeneralDataProvider final : public ITimeTaskGeneralDataProvider {
public:
    explicit TimeTaskGeneralDataProvider(ITimeTaskConfigs& configs) : m_Configs(configs) {}

    int EventLaunchCounter() const override { return m_Model->EventLaunchCounter; }
    bool Loser() const override { return m_Model->Loser; }
    bool Winner() const override { return m_Model->Winner; }
    int FailCount() const override { return m_Model->FailCount; }
    int WinCount() const override { return m_Model->WinCount; }
    bool ReadyToLaunch() const override { return Has(TimeTaskEventState::ReadyToLaunch); }
    bool InGame() const override { return Has(TimeTaskEventState::InGame); }
    bool InLastStand() const override { return Has(TimeTaskEventState::LastStand); }
    bool IsWonGame() const override { return Has(TimeTaskEventState::WonGame); }
    bool IsLoseGame() const override { return Has(TimeTaskEventState::LoseGame); }
    bool OnCooldown() const override { return Has(TimeTaskEventState::OnCooldown); }
    // The result may be a combination that has no enumerator of its own, for example 6 for InGame
    // + LastStand. Comparing it with a single flag then fails, so use the predicates above to test
    // for one flag.
    TimeTaskEventState EventState() const override { return static_cast<TimeTaskEventState>(m_Model->EventState); }
    bool IsGameLimitReach() const override;

    void Init(TimeTaskUserModel& model) override { m_Model = &model; }
    void GoToState(TimeTaskEventState state) override;
    void GoToReadyForLaunch() override;
    void StartGame() override;
    void LoseGame(bool isCurrentCycleGame) override;
    void WonGame(bool isCurrentCycle) override;
    void DeleteLoser() override;
    void DeleteWinner() override;
    void ResetFailWinCount() override;
    void RemoveState(TimeTaskEventState state) override;

private:
    // Tests one bit and ignores the rest: a stored 34 (2 + 32) would answer true for InGame and
    // for OnCooldown. None has no bit, so asking for it gives false.
    bool Has(TimeTaskEventState state) const { return (m_Model->EventState & static_cast<int>(state)) != 0; }

    ITimeTaskConfigs& m_Configs;
    // Null until Init. The getters dereference it without a check.
    TimeTaskUserModel* m_Model = nullptr;
};

using TimeTaskTimer = Game::Utils::EndTimeTimer;

/// The stored ends and the three countdowns: the game, the cooldown and the daily cycle.
class ITimeTaskTimersProvider {
public:
    virtual ~ITimeTaskTimersProvider() = default;

    Event<> OnGameEnded;
    Event<> OnCooldownEnded;
    Event<> OnCycleEnded;

    virtual DateTime GameEndDateTime() const = 0;
    virtual TimeSpan TimeSpanToGameEnd() const = 0;
    virtual TimeSpan TimeSpanToCooldownEnd() const = 0;
    virtual void Init(TimeTaskUserModel& model) = 0;
    virtual bool IsNewCycle() const = 0;
    virtual bool IsGameStartedInCurrentCycle() const = 0;
    virtual bool IsInGame() const = 0;
    virtual bool IsOnCooldown() const = 0;
    // The service passes the answer on with OnEventLost. The system uses it to tell a fresh loss
    // from one noticed after its cooldown had run out.
    virtual bool IsOnFailCooldownAfterLosingGameDueToTime() const = 0;
    virtual void LaunchCycle() = 0;
    virtual void StopCycle() = 0;
    virtual void LaunchNewGame() = 0;
    virtual void ContinueGame() = 0;
    virtual void StopGameTimer() = 0;
    virtual void LaunchGameWinCooldown() = 0;
    // Used for every loss the service handles. Counting from the game's end rather than from now
    // means that time spent with the game closed also uses up the cooldown.
    virtual void LaunchGameFailCooldownByGameEndTime() = 0;
    virtual void LaunchGameFailCooldownStartsNow() = 0;
    virtual void ContinueCooldown() = 0;
    virtual void StopCooldownTimer() = 0;
};

class TimeTaskTimersProvider final : public ITimeTaskTimersProvider, public Owner {
public:
    explicit TimeTaskTimersProvider(ITimeTaskConfigs& configs) : m_Configs(configs) {}

    DateTime GameEndDateTime() const override { return m_Model->GameEndDateTime; }
    TimeSpan TimeSpanToGameEnd() const override { return m_GameTimer.GetTimeSpanToEnd(); }
    TimeSpan TimeSpanToCooldownEnd() const override { return m_CooldownTimer.GetTimeSpanToEnd(); }
    void Init(TimeTaskUserModel& model) override;
    // Any difference counts, not just a later start, so a device clock set back into an earlier
    // day also begins a new cycle. Within one cycle both sides give the same shifted midnight and
    // the answer stays false.
    bool IsNewCycle() const override { return m_Model->LastCycleStartDateTime != CurrentCycleStart(); }
    bool IsGameStartedInCurrentCycle() const override;
    bool IsInGame() const override;
    bool IsOnCooldown() const override;
    bool IsOnFailCooldownAfterLosingGameDueToTime() const override;
    void LaunchCycle() override;
    void StopCycle() override { m_CycleTimer.Stop(); }
    void LaunchNewGame() override;
    // Launches from the stored end, not from a remaining duration, so a game that ends at 12:00
    // still ends at 12:00 after a restart at 11:30.
    void ContinueGame() override { m_GameTimer.Launch(m_Model->GameEndDateTime); }
    void StopGameTimer() override { m_GameTimer.Stop(); }
    void LaunchGameWinCooldown() override;
    void LaunchGameFailCooldownByGameEndTime() override;
    void LaunchGameFailCooldownStartsNow() override;
    // Resumes towards the stored end in the same way. The service first checks IsOnCooldown and
    // goes straight to the ready state when that end has passed.
    void ContinueCooldown() override { m_CooldownTimer.Launch(m_Model->CooldownEndDateTime); }
    void StopCooldownTimer() override { m_CooldownTimer.Stop(); }

    /// The shifted local midnight of the cycle that holds now.
    DateTime CurrentCycleStart() const;

private:
    void CycleEnded();

    ITimeTaskConfigs& m_Configs;
    TimeTaskUserModel* m_Model = nullptr;
    TimeTaskTimer m_GameTimer;
    TimeTaskTimer m_CooldownTimer;
    TimeTaskTimer m_CycleTimer;
};

class ITimeTaskRewardsProvider {
public:
    virtual ~ITimeTaskRewardsProvider() = default;

    virtual std::vector<Reward> GetAllRewards() const = 0;
    // The service calls this in the same save as WonGame. Calling it apart from that step would
    // separate the payment from the mark that prevents a second one.
    virtual void CollectRewards() = 0;
};

class TimeTaskRewardsProvider final : public ITimeTaskRewardsProvider {
public:
    TimeTaskRewardsProvider(ITimeTaskConfigs& configs, IRewardsService& rewards)
        : m_Configs(configs), m_Rewards(rewards)
    {
    }

    std::vector<Reward> GetAllRewards() const override { return m_Configs.Rewards(); }
    void CollectRewards() override;

private:
    ITimeTaskConfigs& m_Configs;
    IRewardsService& m_Rewards;
};

} // namespace Features::TimeTask
