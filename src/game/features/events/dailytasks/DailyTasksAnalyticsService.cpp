/*
 * Reports the daily set to analytics when a new set begins and when a level is won. Just before a
 * restart it saves the ids and percentages of the ending set, and after the restart it sends them
 * beside those of the new one. ReadTasks supplies the figures in each case.
 */
#include "game/features/events/dailytasks/DailyTasksAnalyticsService.h"

namespace Features::DailyTasks {

void DailyTasksAnalyticsService::Init()
{
    m_Service.DailyTasksPreRestarted.Subscribe(this, [this] {
        const Slots previous = ReadTasks();
        // With no tasks to read, the figures saved earlier stay in place.
        if (previous.Count == 0)
            return;
        m_Storage.PreviousId1 = previous.Ids[0];
        m_Storage.PreviousId2 = previous.Ids[1];
        m_Storage.PreviousId3 = previous.Ids[2];
        m_Storage.PreviousPercent1 = previous.Percents[0];
        m_Storage.PreviousPercent2 = previous.Percents[1];
        m_Storage.PreviousPercent3 = previous.Percents[2];
        m_Storage.SaveData();
    });
    m_Service.DailyTasksRestarted.Subscribe(this, [this] {
        const Slots current = ReadTasks();
        // The previous set has no time left, so its first progress value is 0, and its id is taken
        // as one below the current.
        m_Analytics.Send(
            DailyTasksUpdated{.CurrentSetId = {m_Service.SetId(), current.Ids[0], current.Ids[1], current.Ids[2]},
                .CurrentSetProgress = {MinutesLeft(), current.Percents[0], current.Percents[1], current.Percents[2]},
                .PreviousSetId = {m_Service.SetId() - 1, m_Storage.PreviousId1, m_Storage.PreviousId2,
                    m_Storage.PreviousId3},
                .PreviousSetProgress = {
                    0, m_Storage.PreviousPercent1, m_Storage.PreviousPercent2, m_Storage.PreviousPercent3}});
    });
    m_Levels.OnWinLevelPostLevelUp.Subscribe(this, [this] {
        if (!m_Service.IsActive())
            return;
        const Slots current = ReadTasks();
        m_Analytics.Send(DailyTasksLevelCompleted{
            .CurrentSetId = {m_Service.SetId(), current.Ids[0], current.Ids[1], current.Ids[2]},
            .CurrentSetProgress = {MinutesLeft(), current.Percents[0], current.Percents[1], current.Percents[2]}});
    });
}

DailyTasksAnalyticsService::Slots DailyTasksAnalyticsService::ReadTasks()
{
    // Without running tasks the figures come from copies built from storage.
    const bool stored = m_Service.DailyTasks().empty();
    const std::vector<DailyTaskPtr> tasks = stored ? m_Service.GetDailyTasksFromStorage() : m_Service.DailyTasks();
    Slots slots;
    slots.Count = static_cast<int>(tasks.size());
    // The report has three slots, so tasks beyond the third are left out.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, tasks.size()); ++i) {
        slots.Ids[i] = tasks[i]->Id();
        // The fraction is cut off, so 2 of 3 gives 66. A target of zero gives 0 instead of a
        // division by zero.
        slots.Percents[i] = tasks[i]->TargetAmount() > 0
            ? static_cast<int>(static_cast<double>(tasks[i]->CurrentAmount()) / tasks[i]->TargetAmount() * 100)
            : 0;
    }
    // The copies subscribed to level and language events when they were built, so they are
    // disposed here. Running tasks must not be.
    if (stored) {
        for (const DailyTaskPtr& task : tasks)
            task->DisposeDailyTask();
    }
    return slots;
}

int DailyTasksAnalyticsService::MinutesLeft() const
{
    // Counts whole minutes: 119.9 seconds become 119 and then 1. A restart that is overdue gives
    // 0.
    return std::max(0, static_cast<int>(std::trunc(m_Service.SecondsToRestart())) / 60);
}

} // namespace Features::DailyTasks
