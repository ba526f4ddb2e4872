#pragma once

#include "game/features/events/dailytasks/DailyTask.h"

namespace Features::DailyTasks {

/// The day's three tasks: a new set at a fixed time of day in UTC, its progress stored, its rewards paid on a claim.
class IDailyTasksService {
public:
    virtual ~IDailyTasksService() = default;

    Event<> ServiceActivated;
    /// The current tasks are still there.
    Event<> DailyTasksPreRestarted;
    Event<> DailyTasksRestarted;
    Event<DailyTaskType> DailyTaskPreCompleted;
    Event<DailyTaskType, int> TempProgressAmountChanged;
    /// The seconds left.
    Event<double> OnRestartTimerTick;
    Event<> OnRestartTimerFinished;

    virtual bool IsActive() const = 0;
    virtual const std::vector<DailyTaskPtr>& DailyTasks() const = 0;
    virtual int CompletedDailyTasksCount() const = 0;
    /// Pre-completed or completed.
    virtual int PreCompletedDailyTasksCount() const = 0;
    virtual double SecondsToRestart() const = 0;
    virtual int SetId() const = 0;
    virtual void Init() = 0;
    /// Some task holds progress that leaving the level would lose.
    virtual bool IsHasProgress() const = 0;
    virtual DailyTaskPtr GetDailyTaskByType(DailyTaskType type) const = 0;
    virtual void ClaimTaskRewards(DailyTaskType type) = 0;
    /// New objects, not started; the caller disposes them.
    virtual std::vector<DailyTaskPtr> GetDailyTasksFromStorage() = 0;
    virtual void TrySetNewDailyTasks() = 0;
};

class IDailyTasksServiceDebugger {
public:
    virtual ~IDailyTasksServiceDebugger() = default;

    virtual void FullyPassTask(int index) = 0;
    virtual void AlmostPassTask(int index) = 0;
    virtual void CreateNewTasks() = 0;
    virtual DateTime GetTaskStartDayDate() const = 0;
};

} // namespace Features::DailyTasks
