/*
 * Holds a run's state, opponents, reward, clocks and snapshots, and copies single values into the
 * stored user model. Each provider works from its own copy of the remote config, so a new config
 * reaches it only through its Init or ResetAndUpdateConfig. Setters change memory alone; a value
 * lasts only once its Save method has written that field and saved the model. Snapshots are taken
 * from the stored model and not from the live providers, so the matching Save has to run before
 * MakeSnapshot, or the snapshot holds the older value.
 */
#include "game/features/events/coinsrush/CoinsRushProviders.h"

#include "engine/core/Random.h"
#include "game/features/events/coinsrush/CoinsRushConstants.h"

#include <cmath>

namespace Features::CoinsRush {

namespace {

DateTime Now()
{
    return Time::LocalNow();
}

} // namespace

// Three configured stages give 3; a config without a stage list gives 0.
int CoinsRushGeneralDataProvider::WinStep() const
{
    return m_Config.Stages ? static_cast<int>(m_Config.Stages->size()) : 0;
}

// Raises the event even when the step is the same. The new step is stored first, so a handler
// reads it through CurrentStep.
void CoinsRushGeneralDataProvider::SetCurrentStep(int step)
{
    m_CurrentStep = step;
    OnEventStepChanged.SafeInvoke();
}

// Touches only the config and the state: the step and both counts keep their values. State
// handlers run before this returns and already see the new config.
void CoinsRushGeneralDataProvider::Init(const CoinsRushRemoteConfig& config)
{
    m_Config = config;
    SetState(Flags(EventState::None));
}

// The counts are cleared before Init raises the state event, so its handlers see zero wins and
// losses. They still see the old step, which is reset last with an event of its own.
void CoinsRushGeneralDataProvider::ResetAndUpdateConfig(const CoinsRushRemoteConfig& config)
{
    m_FailCount = 0;
    m_WinCount = 0;
    Init(config);
    SetCurrentStep(0);
}

// Without a record every limit counts as reached, so that nothing starts.
bool CoinsRushGeneralDataProvider::IsFailCountAchieved() const
{
    return !m_Config.LoseData || m_FailCount >= m_Config.LoseData->LimitsPerDay;
}

// With a limit of 3, counts 0 to 2 leave room and the third win closes the day. A limit of 0 is
// reached from the start.
bool CoinsRushGeneralDataProvider::IsWinCountAchieved() const
{
    return !m_Config.WinData || m_WinCount >= m_Config.WinData->LimitsPerDay;
}

// Every state change in this class passes through here. The value is stored before the event, so
// handlers read the new state, but the user model keeps the old one until SaveEventState.
void CoinsRushGeneralDataProvider::SetState(int state)
{
    m_State = state;
    OnEventStateChanged.SafeInvoke();
}

void CoinsRushGeneralDataProvider::SaveEventState(CoinsRushUserModel& model) const
{
    model.m_EventState = m_State;
    model.Save();
}

void CoinsRushGeneralDataProvider::SaveCurrentStep(CoinsRushUserModel& model) const
{
    model.m_CurrentStep = m_CurrentStep;
    model.Save();
}

void CoinsRushGeneralDataProvider::SaveFailCount(CoinsRushUserModel& model) const
{
    model.m_FailCount = m_FailCount;
    model.Save();
}

void CoinsRushGeneralDataProvider::SaveWinCount(CoinsRushUserModel& model) const
{
    model.m_WinCount = m_WinCount;
    model.Save();
}

// Leaves the field at 0, not at the configured size. ResetCurrentOpponents has to fill it before
// the first draw, since a draw can't go above the current count.
void CoinsRushOpponentsProvider::ResetAndUpdateConfig(const CoinsRushRemoteConfig& config)
{
    m_Config = config;
    CurrentOpponents = 0;
    PreviousOpponents = 0;
    AliveOpponentsIds.reset();
    AliveOpponents.reset();
}

void CoinsRushOpponentsProvider::RecalculateCurrentOpponents(int currentStep)
{
    if (!m_Config.Stages)
        return;
    // Stages are matched by their Stage number, not by their place in the list. A step without a
    // stage leaves the field as it was.
    const auto stage = std::ranges::find(*m_Config.Stages, currentStep, &CoinsRushStageData::Stage);
    if (stage == m_Config.Stages->end())
        return;
    const int cap = std::min(CurrentOpponents, stage->MaxOpponents);
    // The floor is lowered to the cap so that the range never turns over. With 40 left and a stage
    // of 10 to 60, the draw is from 10 to 40; with 5 left, both bounds are 5 and the field stays
    // at 5.
    const int floor = std::min(stage->MinOpponents, cap);
    CurrentOpponents = Random::Shared().Next(floor, cap + 1);
}

void CoinsRushOpponentsProvider::SaveCurrentOpponents(CoinsRushUserModel& model) const
{
    model.m_CurrentOpponents = CurrentOpponents;
    model.Save();
}

void CoinsRushOpponentsProvider::SavePreviousOpponents(CoinsRushUserModel& model) const
{
    model.m_PreviousOpponents = PreviousOpponents;
    model.Save();
}

void CoinsRushOpponentsProvider::SaveAliveOpponentsIds(CoinsRushUserModel& model) const
{
    model.m_AliveOpponentsIds = AliveOpponentsIds;
    model.Save();
}

void CoinsRushOpponentsProvider::SaveAliveOpponents(CoinsRushUserModel& model) const
{
    model.m_AliveOpponents = AliveOpponents;
    model.Save();
}

void CoinsRushRewardsProvider::ResetAndUpdateConfig(const CoinsRushRemoteConfig& config)
{
    m_Config = config;
    m_LastReward = 0;
}

void CoinsRushRewardsProvider::CollectReward(int playersCount)
{
    // At least one player is assumed, which avoids dividing by zero. A pot of 1000 among 3 gives
    // 333.33, paid as 334.
    const float share = static_cast<float>(m_Config.CoinsWinAmount) / static_cast<float>(std::max(playersCount, 1));
    m_LastReward = static_cast<std::int32_t>(std::ceil(share));
    m_Rewards.Collect(CoinsRushConstants::RewardReason, {{CoinsRushConstants::RewardType, m_LastReward}});
}

int CoinsRushViewConfigProvider::AutomaticDisplayPriority() const
{
    return m_Config.AutoOpenSettings ? m_Config.AutoOpenSettings->Priority : 0;
}

std::int64_t CoinsRushViewConfigProvider::AutomaticDisplayCooldown() const
{
    return m_Config.AutoOpenSettings ? m_Config.AutoOpenSettings->Cooldown : 0;
}

// An empty result means either no auto-open settings or settings without a list of places; callers
// can't tell the two apart.
std::optional<std::vector<std::string>> CoinsRushViewConfigProvider::AutomaticDisplayPlaces() const
{
    return m_Config.AutoOpenSettings ? m_Config.AutoOpenSettings->Places : std::nullopt;
}

CoinsRushTimersProvider::CoinsRushTimersProvider()
{
    m_GameTimer.OnTimeEnded.Subscribe(this, [this] { OnGameEnded.SafeInvoke(); });
    m_CooldownTimer.OnTimeEnded.Subscribe(this, [this] { OnCooldownEnded.SafeInvoke(); });
}

// A shift of 10800 gives 03:00 today, which may still lie ahead.
DateTime CoinsRushTimersProvider::TodayEventResetDateTime() const
{
    return Now().Date().AddSeconds(m_Config.ResetTimeShift);
}

// Without a record the duration is zero, so a cooldown launched with it ends at its start time.
TimeSpan CoinsRushTimersProvider::WinCooldownDuration() const
{
    return TimeSpan::FromSeconds(m_Config.WinData ? m_Config.WinData->Cooldown : 0);
}

TimeSpan CoinsRushTimersProvider::FailCooldownDuration() const
{
    return TimeSpan::FromSeconds(m_Config.LoseData ? m_Config.LoseData->Cooldown : 0);
}

// Stops the clocks and relaunches none. Durations are read from the config at launch, so the
// clocks have to be launched again for the new config to count.
void CoinsRushTimersProvider::ResetAndUpdateConfig(const CoinsRushRemoteConfig& config)
{
    m_GameTimer.Stop();
    m_CooldownTimer.Stop();
    m_CycleTimer.Stop();
    m_GameEndDateTime = {};
    m_CooldownEndDateTime = {};
    m_Config = config;
}

void CoinsRushTimersProvider::LaunchCycleTimer()
{
    const DateTime reset = TodayEventResetDateTime();
    // Picks the latest reset already passed, so the timer ends at the next one. With a reset at
    // 03:00, a launch at 01:00 on the 5th ends at 03:00 on the 5th, and one at 14:00 ends at 03:00
    // on the 6th.
    const DateTime start = Now() >= reset ? reset : reset.AddDays(-1);
    m_CycleTimer.Launch(start.AddDays(1));
}

// The end counts from the given start, not from now, so a start in the past leaves less time to
// play.
void CoinsRushTimersProvider::LaunchGameStartTimer(DateTime startTime)
{
    m_GameEndDateTime = startTime + GameDuration();
    m_GameTimer.Launch(m_GameEndDateTime);
}

// Win and fail cooldowns share one timer and one end date, so the later launch replaces the
// earlier date.
void CoinsRushTimersProvider::LaunchGameWinCooldown(DateTime startTime)
{
    m_CooldownEndDateTime = startTime + WinCooldownDuration();
    m_CooldownTimer.Launch(m_CooldownEndDateTime);
}

void CoinsRushTimersProvider::LaunchGameFailCooldown(DateTime startTime)
{
    m_CooldownEndDateTime = startTime + FailCooldownDuration();
    m_CooldownTimer.Launch(m_CooldownEndDateTime);
}

void CoinsRushTimersProvider::StopGameTimer()
{
    m_GameTimer.Stop();
    m_GameEndDateTime = {};
}

void CoinsRushTimersProvider::StopCooldownTimer()
{
    m_CooldownTimer.Stop();
    m_CooldownEndDateTime = {};
}

void CoinsRushTimersProvider::SaveLastCycleStartDateTime(CoinsRushUserModel& model) const
{
    model.m_LastCycleStartDateTime = TodayEventResetDateTime();
    model.Save();
}

void CoinsRushTimersProvider::SaveGameEndDateTime(CoinsRushUserModel& model) const
{
    model.m_GameEndDateTime = m_GameEndDateTime;
    model.Save();
}

void CoinsRushTimersProvider::SaveCooldownEndDateTime(CoinsRushUserModel& model) const
{
    model.m_CooldownEndDateTime = m_CooldownEndDateTime;
    model.Save();
}

// Has to run before MakeSnapshot, which reads through this pointer. The model is not owned and
// must outlive its use here.
void CoinsRushSnapshotsProvider::Init(CoinsRushUserModel& userModel)
{
    m_UserModel = &userModel;
    Reset();
}

// Fills in only missing viewer lists. Existing lists and the snapshots stay, so what a viewer has
// already shown is still known after a reload.
void CoinsRushSnapshotsProvider::Reset()
{
    for (auto kind :
        {CoinsRushSnapshotKind::EventState, CoinsRushSnapshotKind::CurrentStep, CoinsRushSnapshotKind::CurrentOpponents,
            CoinsRushSnapshotKind::PreviousOpponents, CoinsRushSnapshotKind::AliveOpponents}) {
        if (!Viewers(kind))
            Viewers(kind).emplace();
    }
}

// Null marks the one kind whose snapshot holds lists of opponents instead of numbers; callers
// branch on it.
std::optional<std::vector<int>>* CoinsRushSnapshotsProvider::IntSnapshot(CoinsRushSnapshotKind kind) const
{
    switch (kind) {
    case CoinsRushSnapshotKind::EventState: return &m_Model.m_EventState;
    case CoinsRushSnapshotKind::CurrentStep: return &m_Model.m_CurrentStep;
    case CoinsRushSnapshotKind::CurrentOpponents: return &m_Model.m_CurrentOpponents;
    case CoinsRushSnapshotKind::PreviousOpponents: return &m_Model.m_PreviousOpponents;
    case CoinsRushSnapshotKind::AliveOpponents: return nullptr;
    }
    return nullptr;
}

std::optional<std::vector<std::string>>& CoinsRushSnapshotsProvider::Viewers(CoinsRushSnapshotKind kind) const
{
    switch (kind) {
    case CoinsRushSnapshotKind::EventState: return m_Model.m_EventStateViewersIds;
    case CoinsRushSnapshotKind::CurrentStep: return m_Model.m_CurrentStepViewersIds;
    case CoinsRushSnapshotKind::CurrentOpponents: return m_Model.m_CurrentOpponentsViewersIds;
    case CoinsRushSnapshotKind::PreviousOpponents: return m_Model.m_PreviousOpponentsViewersIds;
    case CoinsRushSnapshotKind::AliveOpponents: break;
    }
    return m_Model.m_AliveOpponentsViewersIds;
}

bool CoinsRushSnapshotsProvider::IsEmpty(CoinsRushSnapshotKind kind) const
{
    if (const auto* snapshot = IntSnapshot(kind))
        return !snapshot->has_value();
    return !m_Model.m_AliveOpponents.has_value();
}

void CoinsRushSnapshotsProvider::MakeSnapshot(CoinsRushSnapshotKind kind)
{
    // A stored array of another length is made whole with defaults.
    if (auto* snapshot = IntSnapshot(kind)) {
        // Slot 0 is the latest value and slot 1 the one before. Stored 5, 3 with a new value of 6
        // becomes 6, 5; a first snapshot of 6 becomes 6, 0. The old array is copied out before
        // emplace destroys it.
        auto& values = snapshot->emplace(snapshot->value_or(std::vector<int>{}));
        values.resize(2);
        values[1] = values[0];
        switch (kind) {
        case CoinsRushSnapshotKind::EventState: values[0] = m_UserModel->m_EventState; break;
        case CoinsRushSnapshotKind::CurrentStep: values[0] = m_UserModel->m_CurrentStep; break;
        case CoinsRushSnapshotKind::CurrentOpponents: values[0] = m_UserModel->m_CurrentOpponents; break;
        default: values[0] = m_UserModel->m_PreviousOpponents; break;
        }
    } else {
        auto& values =
            m_Model.m_AliveOpponents.emplace(m_Model.m_AliveOpponents.value_or(std::vector<CoinsRushOpponents>{}));
        values.resize(2);
        values[1] = values[0];
        values[0] = m_UserModel->m_AliveOpponents;
    }
    // Emptying the viewers makes the value new to everybody, and the save below stores it together
    // with the value.
    Viewers(kind).emplace();
    m_Model.Save();
}

bool CoinsRushSnapshotsProvider::IsNeverSeenNextValueByNextId(
    CoinsRushSnapshotKind kind, const std::string& viewId) const
{
    if (IsEmpty(kind))
        return false;
    const auto& viewers = Viewers(kind);
    return !viewers || std::ranges::find(*viewers, viewId) == viewers->end();
}

// A viewer is listed once however often it marks, but the model is saved each time.
void CoinsRushSnapshotsProvider::MarkAsAlreadySeenThisValue(CoinsRushSnapshotKind kind, const std::string& viewId)
{
    auto& viewers = Viewers(kind);
    if (!viewers)
        viewers.emplace();
    if (std::ranges::find(*viewers, viewId) == viewers->end())
        viewers->push_back(viewId);
    m_Model.Save();
}

// Empty means no snapshot, or the kind that holds opponents. A stored array without elements reads
// as 0, so 0 does not mean that there is no snapshot.
std::optional<int> CoinsRushSnapshotsProvider::TryGetValue(CoinsRushSnapshotKind kind) const
{
    const auto* snapshot = IntSnapshot(kind);
    if (!snapshot || !*snapshot)
        return std::nullopt;
    return (*snapshot)->empty() ? 0 : (**snapshot)[0];
}

std::optional<int> CoinsRushSnapshotsProvider::TryGetPrevValue(CoinsRushSnapshotKind kind) const
{
    const auto* snapshot = IntSnapshot(kind);
    if (!snapshot || !*snapshot)
        return std::nullopt;
    return (*snapshot)->size() < 2 ? 0 : (**snapshot)[1];
}

std::optional<CoinsRushOpponents> CoinsRushSnapshotsProvider::TryGetAliveOpponents() const
{
    if (!m_Model.m_AliveOpponents)
        return std::nullopt;
    // Null here comes back inside a filled optional: there is a snapshot, but it has no list.
    // Callers have to check both levels.
    return m_Model.m_AliveOpponents->empty() ? nullptr : m_Model.m_AliveOpponents->front();
}

} // namespace Features::CoinsRush
