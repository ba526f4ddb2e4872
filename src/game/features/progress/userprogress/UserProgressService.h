/*
 * Declares the service that owns the rules for changing progress, while the model it refers to
 * holds the saved values. `Init` has to run before rewards can move the level, since it registers
 * the collectors.
 */
#pragma once

#include "game/features/progress/userprogress/UserProgressUserModel.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::UserProgress {

class UserProgressService final : public IUserProgressService,
                                  public Kestrel::Platform::Reinitialization::IReinitializationParticipant {
public:
    UserProgressService(UserProgressUserModel& model,
        Kestrel::Template::Features::RewardsService::IRewardsService& rewards,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    // Call it once: the migration is guarded by a saved flag, but the registrations are repeated
    // on each call.
    void Init() override;
    int GetLevel() const override { return m_Model.Level(); }
    int GetAttempt() const override { return m_Model.Attempt(); }
    void ChangeLevel(std::string_view reason, int newLevel) override;
    void ChangeAttempt(std::string_view reason, int newAttempt) override;
    int GetDisplayedLevel() override;
    void ActualizeDisplayedLevel() override { m_DisplayedLevel = GetLevel(); }

    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    void MigrateAttempt();
    void ChangeLevelByReward(std::string_view reason, std::int64_t level);

    UserProgressUserModel& m_Model;
    Kestrel::Template::Features::RewardsService::IRewardsService& m_Rewards;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // Its callback captures `this`, so it depends on the service staying where it was built.
    Kestrel::Template::Features::RewardsService::AmountCollector m_AddLevelCollector;
    Kestrel::Template::Features::RewardsService::AmountCollector m_SetLevelCollector;
    // Empty until the first read or refresh. From then on it may differ from the model's level,
    // until `ActualizeDisplayedLevel` copies that again.
    std::optional<int> m_DisplayedLevel;
};

} // namespace Features::UserProgress
