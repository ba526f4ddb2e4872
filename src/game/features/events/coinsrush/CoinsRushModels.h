#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::CoinsRush {

/// Flags; the combinations that occur are listed with the rules.
enum class EventState {
    None = 0,
    ReadyToLaunch = 1,
    InCooldown = 2,
    InGame = 4,
    /// The last level of the run was won.
    WinStep = 8,
    /// A level of the run has been started and not yet won.
    FailStep = 16,
    WinGame = 32,
    FailGame = 64,
    /// The run's game time has ended while the run went on.
    LastChance = 128,
};

constexpr int Flags(EventState state)
{
    return static_cast<int>(state);
}

constexpr bool HasAny(int state, int mask)
{
    return (state & mask) != 0;
}

/// One face of the field; ids are those of the progress panel's faces.
struct CoinsRushOpponentModel {
    int OpponentsId = 1;
    int AvatarId = 1;
    int ThemeId = 1;

    bool operator==(const CoinsRushOpponentModel&) const = default;

    RECORD(OpponentsId, AvatarId, ThemeId)
};

/// Shared on purpose: the provider, the stored model and a snapshot may hold the very same list, and the progress
/// panel removes the eliminated from it in place. Null is no list.
using CoinsRushOpponents = std::shared_ptr<std::vector<CoinsRushOpponentModel>>;

/// What survives a restart. Times are the device's local wall clock; an unset one is the smallest date.
class CoinsRushUserModel : public BaseSaveModel<CoinsRushUserModel> {
public:
    int m_EventState = 0;
    /// Levels started in the current run.
    int m_CurrentStep = 0;
    /// Opponents still in the field, the player not counted.
    int m_CurrentOpponents = 0;
    int m_PreviousOpponents = 0;
    /// Kept by an earlier version: a non-empty list resets the run.
    std::optional<std::vector<int>> m_AliveOpponentsIds;
    CoinsRushOpponents m_AliveOpponents;
    int m_FailCount = 0;
    int m_WinCount = 0;
    DateTime m_GameEndDateTime;
    DateTime m_LastLevelStartDateTime;
    DateTime m_CooldownEndDateTime;
    DateTime m_LastCycleStartDateTime;

    RECORD(m_EventState, m_CurrentStep, m_CurrentOpponents, m_PreviousOpponents, m_AliveOpponentsIds, m_AliveOpponents,
        m_FailCount, m_WinCount, m_GameEndDateTime, m_LastLevelStartDateTime, m_CooldownEndDateTime,
        m_LastCycleStartDateTime)
};

/// For five values of the run: the value at the last snapshot and the one before, and who has shown it since.
class CoinsRushSnapshotsUserModel : public BaseSaveModel<CoinsRushSnapshotsUserModel> {
public:
    std::optional<std::vector<int>> m_EventState;
    std::optional<std::vector<std::string>> m_EventStateViewersIds;
    std::optional<std::vector<int>> m_CurrentStep;
    std::optional<std::vector<std::string>> m_CurrentStepViewersIds;
    std::optional<std::vector<int>> m_CurrentOpponents;
    std::optional<std::vector<std::string>> m_CurrentOpponentsViewersIds;
    std::optional<std::vector<int>> m_PreviousOpponents;
    std::optional<std::vector<std::string>> m_PreviousOpponentsViewersIds;
    /// Of an earlier version: written back as read.
    Json m_AliveOpponentsIds;
    Json m_AliveOpponentsIdsViewersIds;
    std::optional<std::vector<CoinsRushOpponents>> m_AliveOpponents;
    std::optional<std::vector<std::string>> m_AliveOpponentsViewersIds;

    RECORD(m_EventState, m_EventStateViewersIds, m_CurrentStep, m_CurrentStepViewersIds, m_CurrentOpponents,
        m_CurrentOpponentsViewersIds, m_PreviousOpponents, m_PreviousOpponentsViewersIds, m_AliveOpponentsIds,
        m_AliveOpponentsIdsViewersIds, m_AliveOpponents, m_AliveOpponentsViewersIds)
};

struct CoinsRushStageData {
    int MinOpponents = 0;
    int MaxOpponents = 0;
    /// The step, from 1, at whose level start the entry applies.
    int Stage = 0;

    RECORD(As("Min", MinOpponents), As("Max", MaxOpponents), Stage)
};

struct CoinsRushGameResultData {
    /// Seconds.
    int Cooldown = 0;
    int LimitsPerDay = 0;

    RECORD(Cooldown, LimitsPerDay)
};

struct CoinsRushAutoOpenSettings {
    /// None allows every place.
    std::optional<std::vector<std::string>> Places;
    int Priority = 0;
    /// Seconds.
    std::int64_t Cooldown = 0;

    RECORD(Places, Priority, Cooldown)
};

/// "CoinsRush". Without stages, results or automatic display the record is not usable and the event stays idle.
struct CoinsRushRemoteConfig {
    std::optional<std::string> EventId;
    std::vector<std::string> Conditions;
    int ResetTimeShift = 0;
    int GameTime = 0;
    /// Read and not used.
    int RushLevels = 0;
    int LobbyIconPosition = 0;
    int LobbyIconPriority = 0;
    int WinPopupPriority = 0;
    std::optional<CoinsRushAutoOpenSettings> AutoOpenSettings;
    std::optional<CoinsRushGameResultData> WinData;
    std::optional<CoinsRushGameResultData> LoseData;
    int Opponents = 0;
    std::optional<std::vector<CoinsRushStageData>> Stages;
    std::int64_t CoinsWinAmount = 0;

    bool IsUsable() const { return AutoOpenSettings && WinData && LoseData && Stages; }

    RECORD(EventId, Conditions, ResetTimeShift, GameTime, RushLevels, LobbyIconPosition, LobbyIconPriority,
        WinPopupPriority, AutoOpenSettings, WinData, LoseData, Opponents, Stages, CoinsWinAmount)
};

} // namespace Features::CoinsRush
