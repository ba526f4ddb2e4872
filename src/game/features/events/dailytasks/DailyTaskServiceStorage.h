#pragma once

#include "game/features/events/dailytasks/DailyTasksRemoteConfig.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::DailyTasks {

/// The day's set: when it began, and each task's progress and flags.
class DailyTaskServiceStorage : public BaseSaveModel<DailyTaskServiceStorage> {
public:
    int SetId() const { return m_SetId; }
    /// Saved with the next save.
    void SetSetId(int setId) { m_SetId = setId; }
    bool HasDailyTasks() const { return !m_TaskData.empty(); }
    const std::vector<DailyTaskStorageData>& GetTasksData() const { return m_TaskData; }
    const DailyTaskStorageData* GetTaskDataByType(DailyTaskType type) const;
    /// Throw for a kind without a record.
    void SetDailyTaskProgressByType(DailyTaskType type, int progress);
    void SetDailyTaskAdditionalConditionByType(DailyTaskType type, int conditionId);
    void SetStartDayDate(DateTime date)
    {
        m_RestartDay = date;
        Save();
    }
    DateTime GetStartDayDate() const { return m_RestartDay; }
    /// Saved with the next save.
    void AddDailyTask(DailyTaskType type, int id);
    // These do nothing for a kind without a record.
    void CompleteDailyTask(DailyTaskType type);
    void ClaimReward(DailyTaskType type);
    void ResetDailyTasks()
    {
        m_TaskData.clear();
        Save();
    }
    void SaveData() { Save(); }

    RECORD(m_RestartDay, m_TaskData, As("SetId", m_SetId))

private:
    DailyTaskStorageData* Find(DailyTaskType type);
    DailyTaskStorageData& Require(DailyTaskType type);

    DateTime m_RestartDay;
    std::vector<DailyTaskStorageData> m_TaskData;
    int m_SetId = 0;
};

/// The previous set's ids and completion, for the report of the next one.
class DailyTasksAnalyticsStorage : public BaseSaveModel<DailyTasksAnalyticsStorage> {
public:
    int PreviousId1 = 0;
    int PreviousId2 = 0;
    int PreviousId3 = 0;
    int PreviousPercent1 = 0;
    int PreviousPercent2 = 0;
    int PreviousPercent3 = 0;

    void SaveData() { Save(); }

    RECORD(PreviousId1, PreviousId2, PreviousId3, PreviousPercent1, PreviousPercent2, PreviousPercent3)
};

} // namespace Features::DailyTasks
