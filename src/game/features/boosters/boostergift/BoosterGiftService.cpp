/*
 * Decides whether the player's current level earns a gift and pays it out. The config must list
 * the level, the level must be above the last rewarded one, and the conditions must hold.
 */
#include "game/features/boosters/boostergift/BoosterGiftService.h"

#include "engine/device/Preferences.h"
#include "game/features/boosters/boostergift/BoosterGiftConstants.h"

namespace Features::BoosterGift {

void BoosterGiftService::CollectLevelReward()
{
    const int level = m_Progress.GetLevel();
    const auto config = m_Config.GetDataOrDefault<BoosterGiftRemoteConfig>(BoosterGiftConstants::RemoteConfigKey);
    // The first entry that lists the level wins. The iterator points into the local config, which
    // must therefore live until the payment.
    const auto gift = std::ranges::find_if(config.LevelsWithRewards,
        [level](const LevelsWithRewards& entry) { return std::ranges::count(entry.Levels, level) > 0; });
    // After a gift at level 10, another visit to level 10 gives nothing, while a listed level 12
    // still pays.
    if (gift == config.LevelsWithRewards.end() || level <= m_Model.LastRewardedLevel())
        return;

    const auto isMet = [this](const std::string& condition) { return m_Conditions.IsConditionMet(condition); };
    // An empty list of conditions passes.
    if (!std::ranges::all_of(config.AvailabilityConditions, isMet))
        return;

    // Marked and paid together: a kill between them would lose the gift.
    Preferences::SaveTogetherOrLater([&] {
        m_Model.SetLastRewardedLevel(level);
        // Raised before the rewards are collected, and lowered by the popup once they have flown.
        m_Animations.SetHasAnimation(true);
        m_Rewards.Collect(BoosterGiftConstants::RewardReason, gift->Rewards);
    });
}

} // namespace Features::BoosterGift
