/*
 * Turns the remote configuration into task objects, for a new set or from stored progress. A set
 * number within the scripted days takes its rows in order from that day's level, while later sets
 * draw a random row for each slot. Both ways end in MakeTask. The record is asked from the config
 * service at each call and isn't kept here.
 */
#include "engine/core/Random.h"
#include "game/features/events/dailytasks/DailyTasksConstants.h"
#include "game/features/events/dailytasks/DailyTasksRemoteConfig.h"

namespace Features::DailyTasks {

namespace {

/// The scripted level of the set, when it is one.
const DailyTaskComplexityLevel* ScriptedLevel(const DailyTasksRemoteConfig& record, int setNumber)
{
    // Set numbers count from 1: with 3 scripted days, sets 1 to 3 use indexes 0 to 2 and set 4
    // gets null. A number of 0 is treated like set 1.
    const int index = std::max(0, setNumber - 1);
    if (record.SpecificDailyTaskDaysAmount <= 0 || index >= record.SpecificDailyTaskDaysAmount)
        return nullptr;
    // Throws when the record announces more days than it lists. The pointer leads into the
    // caller's record and is valid only as long as that is.
    return &record.SpecificDailyTaskComplexityLevels.at(index);
}

// Type and id both have to match. The storage keeps the type as a plain int, hence the cast.
const DailyTaskConfig* FindRow(const DailyTaskComplexityLevel& level, const DailyTaskStorageData& stored)
{
    const auto found = std::ranges::find_if(level.DailyTaskConfigs, [&](const DailyTaskConfig& row) {
        return static_cast<int>(row.DailyTaskType) == stored.DailyTaskType && row.Id == stored.Id;
    });
    return found == level.DailyTaskConfigs.end() ? nullptr : &*found;
}

} // namespace

std::optional<DailyTasksRemoteConfig> DailyTasksServiceConfigParser::ReadRecord() const
{
    return m_Config.GetDataOrDefault<std::optional<DailyTasksRemoteConfig>>(DailyTasksConstants::RemoteConfigKey);
}

DailyTasksRemoteConfig DailyTasksServiceConfigParser::Record() const
{
    auto record = ReadRecord();
    if (!record)
        throw InvalidOperationException("There are no daily tasks in the remote configuration");
    return *std::move(record);
}

// Text, target and rewards come from the config row even for a stored task; the storage adds only
// progress, condition and the two marks. A target changed in the config therefore applies to a set
// already under way.
DailyTaskPtr DailyTasksServiceConfigParser::MakeTask(const DailyTaskConfig& row, const DailyTaskStorageData* stored)
{
    const DailyTaskPtr task = m_Factory.CreateDailyTask(row.DailyTaskType);
    if (!task)
        throw ArgumentOutOfRangeException("DailyTaskType");
    if (stored) {
        task->Init(row.DailyTaskType, row.Id, stored->IsCompleted, stored->IsClaimed, row.Description, row.TargetAmount,
            stored->AdditionalCondition, row.Rewards, stored->CurrentAmount);
    } else {
        task->Init(row.DailyTaskType, row.Id, false, false, row.Description, row.TargetAmount, -1, row.Rewards, 0);
    }
    return task;
}

std::vector<DailyTaskPtr> DailyTasksServiceConfigParser::ExtractNewDailyTasks(int setNumber)
{
    const DailyTasksRemoteConfig record = Record();
    std::vector<DailyTaskPtr> tasks;
    if (const auto* scripted = ScriptedLevel(record, setNumber)) {
        // A scripted level with fewer than three rows makes at() throw, so a partial set is never
        // returned.
        for (int slot = 0; slot < DailyTasksConstants::MaxDailyTasksCount; ++slot)
            tasks.push_back(MakeTask(scripted->DailyTaskConfigs.at(slot), nullptr));
        return tasks;
    }
    for (int slot = 0; slot < DailyTasksConstants::MaxDailyTasksCount; ++slot) {
        // A copy, because rows are struck from it. Types taken by earlier slots go out, since the
        // service and the storage find a task by its type: if slot 0 drew PassXLevels, slots 1 and
        // 2 can't draw it again.
        std::vector<DailyTaskConfig> rows = record.DailyTasksComplexityLevels.at(slot).DailyTaskConfigs;
        std::erase_if(rows, [&](const DailyTaskConfig& row) {
            return std::ranges::any_of(
                tasks, [&](const DailyTaskPtr& task) { return task->Type() == row.DailyTaskType; });
        });
        if (rows.empty())
            throw ArgumentOutOfRangeException("DailyTasksComplexityLevels");
        tasks.push_back(MakeTask(rows.at(Random::Shared().Next(0, static_cast<int>(rows.size()))), nullptr));
    }
    return tasks;
}

std::vector<DailyTaskPtr> DailyTasksServiceConfigParser::ExtractConcreteDailyTasks(
    const std::vector<DailyTaskStorageData>& taskData, int setNumber)
{
    const DailyTasksRemoteConfig record = Record();
    const auto* scripted = ScriptedLevel(record, setNumber);
    std::vector<DailyTaskPtr> tasks;
    // The position in the storage is the slot: entry 1 is searched in the second level only. In a
    // scripted set all entries share the one level. An entry without a matching row is skipped,
    // and the entries after it keep their own index.
    for (std::size_t i = 0; i < taskData.size(); ++i) {
        const DailyTaskComplexityLevel* level = scripted;
        if (!level && i < record.DailyTasksComplexityLevels.size())
            level = &record.DailyTasksComplexityLevels[i];
        if (const auto* row = level ? FindRow(*level, taskData[i]) : nullptr)
            tasks.push_back(MakeTask(*row, &taskData[i]));
    }
    return tasks;
}

} // namespace Features::DailyTasks
