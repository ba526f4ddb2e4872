/*
 * Runs the current set of daily tasks from activation to reinitialisation. Activate either loads
 * the stored set or makes a new one, and StartTasks ties the tasks' events to the storage, so
 * progress is recorded as it happens. A loop counts down to the restart time but only announces
 * its end; the set changes when TrySetNewDailyTasks is called after that. CalculateRestartDateTime
 * has to run before StartRestartDayTimer, because the loop measures against the moment it sets.
 */
#include "game/features/events/dailytasks/DailyTasksService.h"

#include "engine/device/Preferences.h"
#include "game/features/events/dailytasks/DailyTasksConstants.h"

namespace Features::DailyTasks {

using namespace DailyTasksConstants;

DailyTasksService::DailyTasksService(DailyTaskServiceStorage& storage,
    Kestrel::Platform::AppTime::IAppTimeService& time, IRewardsService& rewards, IDailyTasksServiceConfigParser& parser,
    Levels::ILevelsService& levels, Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& liveOps,
    Kestrel::Template::Conditions::IConditionsService& conditions,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Storage(storage),
      m_Time(time),
      m_Rewards(rewards),
      m_Parser(parser),
      m_Levels(levels),
      m_LiveOps(liveOps),
      m_Conditions(conditions),
      m_Reinitialization(reinitialization)
{
}

void DailyTasksService::Init()
{
    m_LiveOps.ActivationService().AddListener(*this);
    m_Reinitialization.AddParticipant(*this);
    // Remembered so that StartTasks can hand the level to tasks made after it began. Only an
    // interruption clears it here, which is why StartTasks also asks IsInLevel.
    m_Levels.OnLevelStarted.Subscribe(
        this, [this](const Levels::LevelServiceLoadMapsResult& level) { m_LevelInPlay = level; });
    m_Levels.OnLevelInterrupted.Subscribe(this, [this] { m_LevelInPlay.reset(); });
}

DateTime DailyTasksService::Now() const
{
    // Drops the fraction of a second and marks the value as UTC, the zone in which StartUtcTime is
    // given.
    return DateTime::FromUnixSeconds(std::trunc(m_Time.GetCurrentTime())).WithKind(DateTimeKind::Utc);
}

// Throws on text that can't be parsed. Activate gets here before it writes anything, so a bad
// value leaves the storage as it was and the service inactive.
TimeSpan DailyTasksService::RestartTime() const
{
    const std::string text = m_Parser.RestartTime();
    const auto time = TimeSpan::TryParse(text);
    if (!time)
        throw FormatException("StartUtcTime \"" + text + "\" is no time of day");
    return *time;
}

bool DailyTasksService::Activate()
{
    // The order matters: ActivationCondition throws without a record, so HasRecord has to be asked
    // first.
    if (m_IsActive || !m_Parser.HasRecord() || !m_Conditions.IsAnyConditionMet(m_Parser.ActivationCondition()))
        return false;
    const bool hadRecords = m_Storage.HasDailyTasks();
    CalculateRestartDateTime();
    const auto newDay = CheckNeedStartNewDay();
    // A stored day that still runs but holds no tasks also gets a new set. newDay is empty then,
    // so the stored day start stays.
    if (newDay || !hadRecords)
        CreateNewDailyTasks(newDay);
    else
        LoadDailyTasks();
    StartRestartDayTimer();
    m_IsActive = true;
    ServiceActivated.SafeInvoke();
    return true;
}

// Gives nothing until a full day has passed since the stored start; a clock set back makes the
// span negative, which also counts as no new day. Otherwise the result is the latest restart
// moment, not the current time. With a restart at 07:00, a player who returns on the 10th at 05:30
// gets the 9th at 07:00, so the next set is still due at 07:00 and doesn't drift to the hour of
// the visit.
std::optional<DateTime> DailyTasksService::CheckNeedStartNewDay() const
{
    const DateTime now = Now();
    if (now - m_Storage.GetStartDayDate() < TimeSpan::FromDays(1))
        return std::nullopt;
    const TimeSpan time = RestartTime();
    const TimeSpan toTheMinute = TimeSpan::FromHours(time.Hours()) + TimeSpan::FromMinutes(time.Minutes());
    DateTime start = now.Date() + toTheMinute;
    if (now.TimeOfDay() < time)
        start = start.AddDays(-1);
    return start;
}

// Picks the next restart that is still ahead. With a restart at 07:00, 06:59:00 gives 60 seconds,
// while 07:00:00 sharp moves on to tomorrow and gives 86400. Without the "equal" case it would
// give 0, which TrySetNewDailyTasks takes for a finished timer.
void DailyTasksService::CalculateRestartDateTime()
{
    const DateTime now = Now();
    const TimeSpan time = RestartTime();
    m_RestartDateTime = now.Date() + time;
    if (now.TimeOfDay() >= time)
        m_RestartDateTime = m_RestartDateTime.AddDays(1);
    m_SecondsToRestart = (m_RestartDateTime - now).TotalSeconds();
}

// A new call takes a new id, so an older loop that is still waiting finds its own outdated when it
// wakes and ends without raising an event. Reinitialize stops the loop in the same way.
Task<> DailyTasksService::StartRestartDayTimer()
{
    const int id = ++m_TimerId;
    for (;;) {
        co_await Wait::NextWholeSecond();
        if (id != m_TimerId)
            co_return;
        // Measured from the clock again instead of counted down, so late or missed ticks don't add
        // up to an error.
        m_SecondsToRestart = (m_RestartDateTime - Now()).TotalSeconds();
        if (m_SecondsToRestart <= 0) {
            // After a pause the value can be well below zero. It is set to exactly 0 because
            // TrySetNewDailyTasks tests for that.
            m_SecondsToRestart = 0;
            OnRestartTimerFinished.SafeInvoke();
            co_return;
        }
        OnRestartTimerTick.SafeInvoke(m_SecondsToRestart);
    }
}

void DailyTasksService::CreateNewDailyTasks(std::optional<DateTime> dayStart)
{
    auto tasks = m_Parser.ExtractNewDailyTasks(m_Storage.SetId() + 1);
    // Listeners still find the old tasks and their records here; by DailyTasksRestarted both have
    // been replaced.
    DailyTasksPreRestarted.SafeInvoke();
    // One batch, so that the disk can't be left with a cleared storage and no new tasks.
    Preferences::SaveTogether([&] {
        m_Storage.ResetDailyTasks();
        m_Storage.SetSetId(m_Storage.SetId() + 1);
        if (dayStart)
            m_Storage.SetStartDayDate(*dayStart);
        DisposeTasks();
        m_DailyTasks = std::move(tasks);
        // The records have to exist before StartTasks, whose handlers write progress into them by
        // task type.
        for (const DailyTaskPtr& task : m_DailyTasks)
            m_Storage.AddDailyTask(task->Type(), task->Id());
        StartTasks();
        m_Storage.SaveData();
    });
    DailyTasksRestarted.SafeInvoke();
}

// A stored task whose row has left the config is dropped by the parser, so the loaded set can be
// shorter than the stored one.
void DailyTasksService::LoadDailyTasks()
{
    DisposeTasks();
    m_DailyTasks = m_Parser.ExtractConcreteDailyTasks(m_Storage.GetTasksData(), m_Storage.SetId());
    StartTasks();
}

void DailyTasksService::StartTasks()
{
    // The handlers are connected before the task starts or joins a level, so a change raised by
    // either is already recorded. Progress, condition and completion go to the storage; the
    // pre-completed and temporary values are only passed on through this service's own events.
    for (const DailyTaskPtr& task : m_DailyTasks) {
        task->ProgressAmountChanged.Subscribe(
            this, [this](DailyTaskType type, int amount) { m_Storage.SetDailyTaskProgressByType(type, amount); });
        task->AdditionalConditionChanged.Subscribe(
            this, [this](DailyTaskType type, int id) { m_Storage.SetDailyTaskAdditionalConditionByType(type, id); });
        task->DailyTaskCompleted.Subscribe(this, [this](DailyTaskType type) { m_Storage.CompleteDailyTask(type); });
        task->DailyTaskClaimed.Subscribe(this, &DailyTasksService::ClaimTaskRewards);
        task->DailyTaskPreCompleted.Subscribe(
            this, [this](DailyTaskType type) { DailyTaskPreCompleted.SafeInvoke(type); });
        task->TempProgressAmountChanged.Subscribe(
            this, [this](DailyTaskType type, int amount) { TempProgressAmountChanged.SafeInvoke(type, amount); });
        task->StartDailyTask();
        // A set made while a level is played, as at its start, counts in that level.
        if (m_LevelInPlay && m_Levels.IsInLevel())
            task->JoinLevelInPlay(*m_LevelInPlay);
    }
}

void DailyTasksService::DisposeTasks()
{
    // Callers may still hold pointers they got from GetDailyTaskByType, so emptying the list alone
    // wouldn't end a task.
    for (const DailyTaskPtr& task : m_DailyTasks)
        task->DisposeDailyTask();
    m_DailyTasks.clear();
}

int DailyTasksService::CompletedDailyTasksCount() const
{
    return static_cast<int>(std::ranges::count_if(m_DailyTasks, [](const auto& task) { return task->IsCompleted(); }));
}

int DailyTasksService::PreCompletedDailyTasksCount() const
{
    return static_cast<int>(std::ranges::count_if(
        m_DailyTasks, [](const auto& task) { return task->IsPreCompleted() || task->IsCompleted(); }));
}

// True when a task's temporary amount is ahead of its current one: 3 against 5 is progress, 5
// against 5 is none.
bool DailyTasksService::IsHasProgress() const
{
    return std::ranges::any_of(
        m_DailyTasks, [](const auto& task) { return task->CurrentAmount() < task->TempAmount(); });
}

DailyTaskPtr DailyTasksService::GetDailyTaskByType(DailyTaskType type) const
{
    const auto found = std::ranges::find_if(m_DailyTasks, [type](const auto& task) { return task->Type() == type; });
    return found == m_DailyTasks.end() ? nullptr : *found;
}

void DailyTasksService::ClaimTaskRewards(DailyTaskType type)
{
    const DailyTaskPtr task = GetDailyTaskByType(type);
    // The rewards and the mark that they were paid reach the disk together.
    Preferences::SaveTogether([&] {
        if (task) {
            RewardsList rewards;
            for (const Reward& reward : task->Rewards())
                rewards.Add(reward);
            // The set number and task id go along as extra parameters, so a payment can be traced
            // to its task.
            m_Rewards.Collect(RewardReason, rewards,
                Json::Object({{TaskSetExtraParam, m_Storage.SetId()}, {TaskIdExtraParam, task->Id()}}));
        }
        m_Storage.ClaimReward(type);
    });
}

// Builds separate task objects that are neither started nor connected to the storage, and leaves
// the running set alone.
std::vector<DailyTaskPtr> DailyTasksService::GetDailyTasksFromStorage()
{
    return m_Parser.ExtractConcreteDailyTasks(m_Storage.GetTasksData(), m_Storage.SetId());
}

// Changes nothing while the stored day runs and the countdown is above 0, so callers needn't check
// first.
void DailyTasksService::TrySetNewDailyTasks()
{
    if (const auto newDay = CheckNeedStartNewDay()) {
        CalculateRestartDateTime();
        CreateNewDailyTasks(newDay);
        StartRestartDayTimer();
    } else if (m_SecondsToRestart == 0) {
        // The timer ended, but by the stored day start the day goes on, as after the clock went back.
        CalculateRestartDateTime();
        StartRestartDayTimer();
    }
}

// An index outside the set, or a task without the debugger interface, is ignored. The debug page
// offers three slots even when fewer tasks were loaded.
void DailyTasksService::FullyPassTask(int index)
{
    if (index >= 0 && index < static_cast<int>(m_DailyTasks.size()))
        if (auto* task = dynamic_cast<IDailyTaskDebugger*>(m_DailyTasks[index].get()))
            task->FinishTask();
}

void DailyTasksService::AlmostPassTask(int index)
{
    if (index >= 0 && index < static_cast<int>(m_DailyTasks.size()))
        if (auto* task = dynamic_cast<IDailyTaskDebugger*>(m_DailyTasks[index].get()))
            task->AlmostFinishTask();
}

// Clearing the flag lets Activate run again. The storage isn't touched, so the same set can be
// loaded from it then.
Task<> DailyTasksService::Reinitialize(ReinitializationProgress)
{
    if (m_IsActive) {
        m_IsActive = false;
        DisposeTasks();
        ++m_TimerId;
    }
    return {};
}

} // namespace Features::DailyTasks
