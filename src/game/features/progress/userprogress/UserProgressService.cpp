/*
 * Keeps the level and attempt in the saved model and tells listeners about changes. Rewards enter
 * through two collectors, which work out a target level and pass it to `ChangeLevelByReward`; that
 * limits it and goes through the same two setters as other callers. The displayed level is a
 * separate copy, refreshed only on request or on reinitialization.
 */
#include "game/features/progress/userprogress/UserProgressService.h"

namespace Features::UserProgress {

using namespace UserProgressConstants;

UserProgressService::UserProgressService(UserProgressUserModel& model,
    Kestrel::Template::Features::RewardsService::IRewardsService& rewards,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Model(model),
      m_Rewards(rewards),
      m_Reinitialization(reinitialization),
      m_AddLevelCollector([this](const std::string& reason, std::int64_t amount, const Json&) {
          // The sum is taken in 64 bits, so a high level plus a large amount can't overflow before
          // it is clamped.
          ChangeLevelByReward(reason, std::int64_t{GetLevel()} + static_cast<int>(amount));
      }),
      m_SetLevelCollector([this](const std::string& reason, std::int64_t amount, const Json&) {
          ChangeLevelByReward(reason, static_cast<int>(amount));
      })
{
}

void UserProgressService::Init()
{
    MigrateAttempt();
    m_Rewards.AddRewardCollector(RewardAddLevelName, m_AddLevelCollector);
    m_Rewards.AddRewardCollector(RewardSetLevelName, m_SetLevelCollector);
    m_Reinitialization.AddParticipant(*this);
}

void UserProgressService::ChangeLevel(std::string_view, int newLevel)
{
    // Listeners get the limited level, not the requested one.
    const int level = std::max(MinLevel, newLevel);
    m_Model.SetLevel(level);
    OnLevelChanged.SafeInvoke(level);
}

void UserProgressService::ChangeAttempt(std::string_view, int newAttempt)
{
    m_Model.SetAttempt(newAttempt);
    OnAttemptChanged.SafeInvoke(newAttempt);
}

int UserProgressService::GetDisplayedLevel()
{
    if (!m_DisplayedLevel)
        ActualizeDisplayedLevel();
    return *m_DisplayedLevel;
}

Task<> UserProgressService::Reinitialize(ReinitializationProgress)
{
    ActualizeDisplayedLevel();
    return {};
}

void UserProgressService::MigrateAttempt()
{
    if (m_Model.Migrated())
        return;
    // A stored 3 becomes 2 and a 0 becomes -1, while -1 already means no attempt and stays. No
    // event is raised.
    if (GetAttempt() >= 0)
        m_Model.SetAttempt(GetAttempt() - 1);
    m_Model.SetMigrated(true);
}

void UserProgressService::ChangeLevelByReward(std::string_view reason, std::int64_t level)
{
    // Clamping comes before the narrowing: -5 ends as level 1.
    ChangeLevel(reason, static_cast<int>(std::clamp<std::int64_t>(level, MinLevel, std::numeric_limits<int>::max())));
    ChangeAttempt(reason, NoAttempt);
    OnLevelChangedByReward.SafeInvoke();
}

} // namespace Features::UserProgress
