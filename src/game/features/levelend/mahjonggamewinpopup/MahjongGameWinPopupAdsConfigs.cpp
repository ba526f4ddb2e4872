/*
 * Loads the rewarded-ad settings from the remote config and answers queries by level and
 * difficulty. Init subscribes to config updates and loads once; each update repeats the choice of
 * a set. A missing entry gives a chance of 0 and no rewards.
 */
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdsConfigs.h"

#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupConstants.h"

namespace Features::MahjongGameWinPopup {

void MahjongGameWinPopupAdsConfigs::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &MahjongGameWinPopupAdsConfigs::UpdateConfigs);
    UpdateConfigs();
}

void MahjongGameWinPopupAdsConfigs::UpdateConfigs()
{
    m_Remote = m_Config.GetDataOrDefault<std::optional<MahjongGameWinPopupAdsRemoteConfig>>(
        MahjongGameWinPopupConstants::RewardedAds::RewardedAdsRemoteConfig);
    // The chosen set is kept, but IsValid stays false until the data is back.
    if (!m_Remote)
        return;

    // List order decides: if the second and third sets both apply, the second is taken.
    const auto set = std::ranges::find_if(m_Remote->SettingsSets,
        [this](const auto& candidate) { return m_Conditions.IsAnyConditionMet(candidate.AvailabilityConditions); });
    // A copy, since the next update replaces m_Remote.
    if (set != m_Remote->SettingsSets.end())
        m_SettingsSet = *set;
}

float MahjongGameWinPopupAdsConfigs::GetChanceToShow(int level, int difficulty) const
{
    const auto* entry = Find(level, difficulty);
    return entry ? entry->ChanceToShow : 0;
}

std::vector<RewardWeightConfig> MahjongGameWinPopupAdsConfigs::GetRewards(int level, int difficulty) const
{
    const auto* entry = Find(level, difficulty);
    return entry ? entry->RewardsWithWeight : std::vector<RewardWeightConfig>();
}

const MahjongGameWinPopupAdsDifficultyRemoteConfig* MahjongGameWinPopupAdsConfigs::Find(int level, int difficulty) const
{
    return IsValid() ? m_SettingsSet->Levels.TryGetValue(level, difficulty) : nullptr;
}

} // namespace Features::MahjongGameWinPopup
