/*
 * Finds and edits the stored records of the day's tasks, searching the list by the number of the
 * kind. Writing progress or a condition goes through Require and throws if the record is missing,
 * while completing and claiming go through Find and skip it. Changes to an existing record are
 * saved at once.
 */
#include "game/features/events/dailytasks/DailyTaskServiceStorage.h"

namespace Features::DailyTasks {

DailyTaskStorageData* DailyTaskServiceStorage::Find(DailyTaskType type)
{
    const auto found = std::ranges::find(m_TaskData, static_cast<int>(type), &DailyTaskStorageData::DailyTaskType);
    return found == m_TaskData.end() ? nullptr : &*found;
}

const DailyTaskStorageData* DailyTaskServiceStorage::GetTaskDataByType(DailyTaskType type) const
{
    const auto found = std::ranges::find(m_TaskData, static_cast<int>(type), &DailyTaskStorageData::DailyTaskType);
    return found == m_TaskData.end() ? nullptr : &*found;
}

// The reference points into m_TaskData, so it must not be kept while records are added or cleared.
DailyTaskStorageData& DailyTaskServiceStorage::Require(DailyTaskType type)
{
    if (auto* data = Find(type))
        return *data;
    throw KeyNotFoundException(Format("No daily task of the kind {0} is stored", static_cast<int>(type)));
}

void DailyTaskServiceStorage::SetDailyTaskProgressByType(DailyTaskType type, int progress)
{
    Require(type).CurrentAmount = progress;
    Save();
}

void DailyTaskServiceStorage::SetDailyTaskAdditionalConditionByType(DailyTaskType type, int conditionId)
{
    Require(type).AdditionalCondition = conditionId;
    Save();
}

void DailyTaskServiceStorage::AddDailyTask(DailyTaskType type, int id)
{
    // Duplicates are not checked. Searches stop at the first match, so a second record of one kind
    // would never be updated.
    m_TaskData.push_back({.DailyTaskType = static_cast<int>(type), .Id = id});
}

void DailyTaskServiceStorage::CompleteDailyTask(DailyTaskType type)
{
    if (auto* data = Find(type)) {
        data->IsCompleted = true;
        Save();
    }
}

void DailyTaskServiceStorage::ClaimReward(DailyTaskType type)
{
    if (auto* data = Find(type)) {
        data->IsClaimed = true;
        Save();
    }
}

} // namespace Features::DailyTasks
