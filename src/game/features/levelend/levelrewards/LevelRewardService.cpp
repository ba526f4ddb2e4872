/*
 * Pays the configured rewards for each level won. The constructor subscribes CollectReward() to
 * the win event, so creating the service is enough to start it. FindRewards() then picks a row by
 * level and, within it, by difficulty.
 */
#include "game/features/levelend/levelrewards/LevelRewardService.h"

#include "game/features/levelend/levelrewards/LevelRewardsConfig.h"
#include "game/features/levelend/levelrewards/LevelRewardsConstants.h"
#include "game/utils/LevelTable.h"

namespace Features::LevelRewards {

using namespace LevelRewardsConstants;
using Game::Utils::FoldLevel;
using Game::Utils::LastRowFrom;

LevelRewardService::LevelRewardService(Kestrel::Template::Configs::IConfigService& config,
    Levels::ILevelsService& levels, IRewardsService& rewards, UserProgress::IUserProgressService& progress,
    Logger logger)
    : m_Config(config), m_Rewards(rewards), m_Progress(progress), m_Logger(std::move(logger))
{
    levels.OnWinLevelDistributeRewards.Subscribe(this, &LevelRewardService::CollectReward);
}

void LevelRewardService::CollectReward(const Levels::LevelServiceLoadMapsResult& level)
{
    // The player's level has risen already; the displayed one is still the level just won.
    const int number = m_Progress.GetDisplayedLevel();
    // False covers both a missing row and a row whose reward list is empty.
    if (m_Rewards.CollectWeighted(LevelRewardsReason, FindRewards(number, level.DifficultLevel)))
        return;
    m_Logger.Error("No rewards are configured for level {0} with difficulty {1}", number, level.DifficultLevel);
    m_Rewards.Collect(LevelRewardsReason, {});
}

std::vector<RewardWeightConfig> LevelRewardService::FindRewards(int level, int difficulty) const
{
    // Read at every win, so a changed table applies from the next one. The rows found below point
    // into this local copy, hence the rewards are returned by value.
    const auto table = m_Config.GetDataOrDefault<LevelRewardsConfig>(LevelRewardsRemoteConfigKey);
    // With 100 levels of which the last 20 repeat, level 101 folds to 81, 140 to 100 and 141 to 81
    // again.
    const auto* levelRow = LastRowFrom(
        table.Levels, &LevelRewardsConfigLevel::LevelFrom, FoldLevel(level, table.TotalLevelsCount, table.RepeatLast));
    // A level row without a fitting difficulty gives nothing; there is no fallback to an earlier
    // level row.
    const auto* row = levelRow
        ? LastRowFrom(levelRow->Difficulties, &LevelRewardsConfigDifficulty::LevelDifficultyTypeFrom, difficulty)
        : nullptr;
    return row ? row->Rewards : std::vector<RewardWeightConfig>();
}

} // namespace Features::LevelRewards
