#pragma once

#include "game/features/events/coinsrush/CoinsRushModels.h"
#include "game/utils/EndTimeTimer.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

/// The live values of a run. They act only when the rules tell them, and write a value into the stored model only
/// through their Save operations.
namespace Features::CoinsRush {

using Kestrel::Template::Features::RewardsService::IRewardsService;

/// The state, the step and today's counts of won and failed runs.
class CoinsRushGeneralDataProvider {
public:
    Event<> OnEventStepChanged;
    /// After every state operation, also when nothing changed.
    Event<> OnEventStateChanged;

    /// The number of levels to win: one a stage.
    int WinStep() const;
    std::int64_t CoinsWinAmount() const { return m_Config.CoinsWinAmount; }
    int FailCount() const { return m_FailCount; }
    void SetFailCount(int count) { m_FailCount = count; }
    int WinCount() const { return m_WinCount; }
    void SetWinCount(int count) { m_WinCount = count; }
    int State() const { return m_State; }
    int CurrentStep() const { return m_CurrentStep; }
    void SetCurrentStep(int step);

    void Init(const CoinsRushRemoteConfig& config);
    void ResetAndUpdateConfig(const CoinsRushRemoteConfig& config);
    bool IsFailCountAchieved() const;
    bool IsWinCountAchieved() const;

    void MarkEventAsReadyToLaunch() { SetState(Flags(EventState::ReadyToLaunch)); }
    void MarkEventAsInGame() { SetState(Flags(EventState::InGame)); }
    void MarkEventAsLastChance() { SetState(m_State | Flags(EventState::LastChance)); }
    void MarkEventAsInCooldown() { Replace(EventState::InCooldown, 134); }
    void MarkEventAsFailGame() { Replace(EventState::FailGame, 196); }
    void MarkEventAsWinGame() { Replace(EventState::WinGame, 164); }
    void MarkEventAsFailStep() { Replace(EventState::FailStep, 24); }
    void MarkEventAsWinStep() { Replace(EventState::WinStep, 24); }

    void SaveEventState(CoinsRushUserModel& model) const;
    void SaveCurrentStep(CoinsRushUserModel& model) const;
    void SaveFailCount(CoinsRushUserModel& model) const;
    void SaveWinCount(CoinsRushUserModel& model) const;

private:
    void SetState(int state);
    void Replace(EventState flag, int cleared) { SetState((m_State & ~cleared) | Flags(flag)); }

    CoinsRushRemoteConfig m_Config;
    int m_State = 0;
    int m_CurrentStep = 0;
    int m_FailCount = 0;
    int m_WinCount = 0;
};

/// The field of opponents.
class CoinsRushOpponentsProvider {
public:
    int MaxOpponents() const { return m_Config.Opponents; }
    int CurrentOpponents = 0;
    int PreviousOpponents = 0;
    std::optional<std::vector<int>> AliveOpponentsIds;
    /// The list it is given, not a copy.
    CoinsRushOpponents AliveOpponents;

    void Init(const CoinsRushRemoteConfig& config) { m_Config = config; }
    void ResetAndUpdateConfig(const CoinsRushRemoteConfig& config);
    void ResetCurrentOpponents() { CurrentOpponents = m_Config.Opponents; }
    /// Draws the field for the stage of this step; it never grows.
    void RecalculateCurrentOpponents(int currentStep);

    void SaveCurrentOpponents(CoinsRushUserModel& model) const;
    void SavePreviousOpponents(CoinsRushUserModel& model) const;
    void SaveAliveOpponentsIds(CoinsRushUserModel& model) const;
    void SaveAliveOpponents(CoinsRushUserModel& model) const;

private:
    CoinsRushRemoteConfig m_Config;
};

/// The pot's share.
class CoinsRushRewardsProvider {
public:
    explicit CoinsRushRewardsProvider(IRewardsService& rewards) : m_Rewards(rewards) {}

    std::int64_t LastReward() const { return m_LastReward; }
    void Init(const CoinsRushRemoteConfig& config) { m_Config = config; }
    void ResetAndUpdateConfig(const CoinsRushRemoteConfig& config);
    /// The pot divided among the players, rounded up, in single precision; paid as coins.
    void CollectReward(int playersCount);

private:
    IRewardsService& m_Rewards;
    CoinsRushRemoteConfig m_Config;
    std::int64_t m_LastReward = 0;
};

class CoinsRushViewConfigProvider {
public:
    std::optional<std::string> EventId() const { return m_Config.EventId; }
    int LobbyIconPosition() const { return m_Config.LobbyIconPosition; }
    int LobbyIconPriority() const { return m_Config.LobbyIconPriority; }
    int WinPopupPriority() const { return m_Config.WinPopupPriority; }
    int AutomaticDisplayPriority() const;
    std::int64_t AutomaticDisplayCooldown() const;
    std::optional<std::vector<std::string>> AutomaticDisplayPlaces() const;

    void Init(const CoinsRushRemoteConfig& config) { m_Config = config; }
    void ResetAndUpdateConfig(const CoinsRushRemoteConfig& config) { m_Config = config; }

private:
    CoinsRushRemoteConfig m_Config;
};

/// What the rules tell the game events manager, through the service.
class CoinsRushEventActionsProvider {
public:
    Event<> OnEventDeclined;
    Event<> OnGameStarted;
    Event<> OnGameEnded;
    Event<> OnEventDeactivated;

    void DeclineEvent() { OnEventDeclined.SafeInvoke(); }
    void StartGame() { OnGameStarted.SafeInvoke(); }
    void EndGame() { OnGameEnded.SafeInvoke(); }
    void DeactivateEvent() { OnEventDeactivated.SafeInvoke(); }
};

/// One countdown on the device's local clock, checked every tenth of a second.
class CoinsRushTimer : public Game::Utils::EndTimeTimer {
public:
    CoinsRushTimer() : EndTimeTimer(0.1) {}
};

/// The game, cooldown and daily cycle clocks.
class CoinsRushTimersProvider : public Owner {
public:
    CoinsRushTimersProvider();

    Event<> OnGameEnded;
    Event<> OnCooldownEnded;

    /// Today's local midnight plus the configured shift.
    DateTime TodayEventResetDateTime() const;
    DateTime GameEndDateTime() const { return m_GameEndDateTime; }
    TimeSpan GameDuration() const { return TimeSpan::FromSeconds(m_Config.GameTime); }
    TimeSpan WinCooldownDuration() const;
    TimeSpan FailCooldownDuration() const;
    TimeSpan TimeSpanToGameEnd() const { return m_GameTimer.GetTimeSpanToEnd(); }
    TimeSpan TimeSpanToCooldownEnd() const { return m_CooldownTimer.GetTimeSpanToEnd(); }

    void Init(const CoinsRushRemoteConfig& config) { m_Config = config; }
    void ResetAndUpdateConfig(const CoinsRushRemoteConfig& config);
    void LaunchCycleTimer();
    void LaunchGameStartTimer(DateTime startTime);
    void LaunchGameWinCooldown(DateTime startTime);
    void LaunchGameFailCooldown(DateTime startTime);
    void StopGameTimer();
    void StopCooldownTimer();
    void StopCycleTimer() { m_CycleTimer.Stop(); }

    void SaveLastCycleStartDateTime(CoinsRushUserModel& model) const;
    void SaveGameEndDateTime(CoinsRushUserModel& model) const;
    void SaveCooldownEndDateTime(CoinsRushUserModel& model) const;

private:
    CoinsRushRemoteConfig m_Config;
    CoinsRushTimer m_GameTimer;
    CoinsRushTimer m_CooldownTimer;
    CoinsRushTimer m_CycleTimer;
    DateTime m_GameEndDateTime;
    DateTime m_CooldownEndDateTime;
};

enum class CoinsRushSnapshotKind { EventState, CurrentStep, CurrentOpponents, PreviousOpponents, AliveOpponents };

/// For each kind, the value at the last snapshot and the one before, with the viewers that have shown it. A kind
/// without any snapshot counts as seen by everybody.
class CoinsRushSnapshotsProvider {
public:
    explicit CoinsRushSnapshotsProvider(CoinsRushSnapshotsUserModel& model) : m_Model(model) {}

    CoinsRushSnapshotsUserModel& Model() const { return m_Model; }
    void Init(CoinsRushUserModel& userModel);
    /// After the models were reloaded in place.
    void Reset();
    /// Takes the stored value and saves; every viewer sees it as new.
    void MakeSnapshot(CoinsRushSnapshotKind kind);
    bool IsNeverSeenNextValueByNextId(CoinsRushSnapshotKind kind, const std::string& viewId) const;
    /// Saves.
    void MarkAsAlreadySeenThisValue(CoinsRushSnapshotKind kind, const std::string& viewId);
    /// For every kind but the field of opponents.
    std::optional<int> TryGetValue(CoinsRushSnapshotKind kind) const;
    std::optional<int> TryGetPrevValue(CoinsRushSnapshotKind kind) const;
    /// The snapshot's own list, which may be null.
    std::optional<CoinsRushOpponents> TryGetAliveOpponents() const;

private:
    std::optional<std::vector<int>>* IntSnapshot(CoinsRushSnapshotKind kind) const;
    std::optional<std::vector<std::string>>& Viewers(CoinsRushSnapshotKind kind) const;
    bool IsEmpty(CoinsRushSnapshotKind kind) const;

    CoinsRushSnapshotsUserModel& m_Model;
    CoinsRushUserModel* m_UserModel = nullptr;
};

} // namespace Features::CoinsRush
