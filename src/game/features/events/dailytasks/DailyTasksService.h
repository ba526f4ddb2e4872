/*
 * Declares the class that holds the running set of daily tasks, its countdown and its link to the
 * storage. The game sees it as a service, the debug page as a debugger, and it also listens for
 * live-ops activation and for reinitialisation. Activate fills the set and starts the countdown,
 * and Reinitialize ends both.
 */
#pragma once

#include "game/features/events/dailytasks/DailyTaskServiceStorage.h"
#include "game/features/events/dailytasks/IDailyTasksService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::DailyTasks {

class DailyTasksService final
    : public IDailyTasksService,
      public IDailyTasksServiceDebugger,
      public Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationServiceListener,
      public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
      public Owner {
public:
    DailyTasksService(DailyTaskServiceStorage& storage, Kestrel::Platform::AppTime::IAppTimeService& time,
        IRewardsService& rewards, IDailyTasksServiceConfigParser& parser, Levels::ILevelsService& levels,
        Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& liveOps,
        Kestrel::Template::Conditions::IConditionsService& conditions,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    bool IsActive() const override { return m_IsActive; }
    // Refers to the live list, which is emptied and refilled when the set changes, so iterators
    // into it mustn't be kept across a restart.
    const std::vector<DailyTaskPtr>& DailyTasks() const override { return m_DailyTasks; }
    int CompletedDailyTasksCount() const override;
    int PreCompletedDailyTasksCount() const override;
    // The value of the last update, not worked out at the call; the timer loop refreshes it about
    // once a second.
    double SecondsToRestart() const override { return m_SecondsToRestart; }
    int SetId() const override { return m_Storage.SetId(); }
    void Init() override;
    bool IsHasProgress() const override;
    DailyTaskPtr GetDailyTaskByType(DailyTaskType type) const override;
    void ClaimTaskRewards(DailyTaskType type) override;
    std::vector<DailyTaskPtr> GetDailyTasksFromStorage() override;
    void TrySetNewDailyTasks() override;

    void FullyPassTask(int index) override;
    void AlmostPassTask(int index) override;
    // Gives no day start, so the set number goes up while the stored day still ends when it would
    // have.
    void CreateNewTasks() override { CreateNewDailyTasks(); }
    DateTime GetTaskStartDayDate() const override { return m_Storage.GetStartDayDate(); }

    int Priority() const override { return 0; }
    // True only for the call that does the activating: an already active service answers false, as
    // does one whose record or conditions are lacking.
    bool Activate() override;
    Task<> Reinitialize(ReinitializationProgress) override;

private:
    DateTime Now() const;
    TimeSpan RestartTime() const;
    /// The new day's start when the stored day is over.
    std::optional<DateTime> CheckNeedStartNewDay() const;
    void CalculateRestartDateTime();
    Task<> StartRestartDayTimer();
    /// Makes the tasks first, so that a set that can't be made leaves the stored one as it was.
    void CreateNewDailyTasks(std::optional<DateTime> dayStart = {});
    void LoadDailyTasks();
    void StartTasks();
    void DisposeTasks();

    DailyTaskServiceStorage& m_Storage;
    Kestrel::Platform::AppTime::IAppTimeService& m_Time;
    IRewardsService& m_Rewards;
    IDailyTasksServiceConfigParser& m_Parser;
    Levels::ILevelsService& m_Levels;
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& m_LiveOps;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;

    // Set before ServiceActivated is raised, so listeners already see an active service.
    bool m_IsActive = false;
    // In slot order; the index of the debug commands points into it.
    std::vector<DailyTaskPtr> m_DailyTasks;
    // In UTC. Keeps the seconds of StartUtcTime, unlike the stored day start, which is cut to the
    // minute.
    DateTime m_RestartDateTime;
    double m_SecondsToRestart = 0;
    // The number of the loop in force; a loop with a lower one ends when it next wakes.
    int m_TimerId = 0;
    /// The level being played, whose start a set made meanwhile has missed.
    std::optional<Levels::LevelServiceLoadMapsResult> m_LevelInPlay;
};

} // namespace Features::DailyTasks
