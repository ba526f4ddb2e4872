#pragma once

#include "game/features/events/dailytasks/DailyTask.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::DailyTasks {

struct DailyTaskConfig {
    int Id = 0;
    DailyTaskType DailyTaskType = DailyTaskType::PassXLevels;
    /// The text's name; its "{0}" is the target.
    std::string Description;
    int TargetAmount = 0;
    std::vector<Reward> Rewards;

    RECORD(Id, DailyTaskType, Description, TargetAmount, Rewards)
};

struct DailyTaskComplexityLevel {
    std::vector<DailyTaskConfig> DailyTaskConfigs;

    RECORD(DailyTaskConfigs)
};

struct DailyTasksRemoteConfig {
    std::vector<std::string> Conditions;
    /// "hh:mm[:ss]", in UTC.
    std::string StartUtcTime;
    int SpecificDailyTaskDaysAmount = 0;
    std::vector<DailyTaskComplexityLevel> SpecificDailyTaskComplexityLevels;
    /// One for each slot.
    std::vector<DailyTaskComplexityLevel> DailyTasksComplexityLevels;

    RECORD(Conditions, StartUtcTime, SpecificDailyTaskDaysAmount, SpecificDailyTaskComplexityLevels,
        DailyTasksComplexityLevels)
};

/// One stored task; found by its kind.
struct DailyTaskStorageData {
    int DailyTaskType = 0;
    int Id = 0;
    int CurrentAmount = 0;
    int AdditionalCondition = -1;
    bool IsCompleted = false;
    bool IsClaimed = false;

    RECORD(DailyTaskType, Id, CurrentAmount, AdditionalCondition, IsCompleted, IsClaimed)
};

/// Chooses the tasks of a new day, scripted for a player's first sets, and rebuilds the stored ones.
class IDailyTasksServiceConfigParser {
public:
    virtual ~IDailyTasksServiceConfigParser() = default;

    /// False while the record is missing or damaged: the feature stays closed.
    virtual bool HasRecord() const = 0;
    virtual std::string RestartTime() const = 0;
    virtual std::vector<std::string> ActivationCondition() const = 0;
    /// Initialised, not started. Throws when the record can't give a set.
    virtual std::vector<DailyTaskPtr> ExtractNewDailyTasks(int setNumber) = 0;
    /// A record without its row is left out.
    virtual std::vector<DailyTaskPtr> ExtractConcreteDailyTasks(
        const std::vector<DailyTaskStorageData>& taskData, int setNumber) = 0;
};

class DailyTasksServiceConfigParser final : public IDailyTasksServiceConfigParser {
public:
    DailyTasksServiceConfigParser(Kestrel::Template::Configs::IConfigService& config, IDailyTaskFactory& factory)
        : m_Config(config), m_Factory(factory)
    {
    }

    bool HasRecord() const override { return ReadRecord().has_value(); }
    std::string RestartTime() const override { return Record().StartUtcTime; }
    std::vector<std::string> ActivationCondition() const override { return Record().Conditions; }
    std::vector<DailyTaskPtr> ExtractNewDailyTasks(int setNumber) override;
    std::vector<DailyTaskPtr> ExtractConcreteDailyTasks(
        const std::vector<DailyTaskStorageData>& taskData, int setNumber) override;

private:
    std::optional<DailyTasksRemoteConfig> ReadRecord() const;
    /// Throws without one.
    DailyTasksRemoteConfig Record() const;
    DailyTaskPtr MakeTask(const DailyTaskConfig& row, const DailyTaskStorageData* stored);

    Kestrel::Template::Configs::IConfigService& m_Config;
    IDailyTaskFactory& m_Factory;
};

} // namespace Features::DailyTasks
