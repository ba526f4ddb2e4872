/*
 * Picks the current player's reward sets out of the remote config and grants them one at a time,
 * skipping names already in the saved list. Refresh rebuilds the cached sets, display settings and
 * pending flag at start, on config updates and on reinitialization. CollectNextRewards works from
 * that cache, so it finds nothing before Init.
 */
#include "game/features/economy/emergencyrewards/EmergencyRewardsService.h"

#include "engine/device/Preferences.h"
#include "game/features/economy/emergencyrewards/EmergencyRewardsConstants.h"

namespace Features::EmergencyRewards {

void EmergencyRewardsService::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &EmergencyRewardsService::Refresh);
    m_Reinitialization.AddParticipant(*this);
    Refresh();
}

std::optional<RewardsList> EmergencyRewardsService::CollectNextRewards()
{
    const auto next = m_HasPendingRewards ? NextSet() : std::nullopt;
    if (!next) {
        // Lowered here and not after the last grant, so a caller that loops on the flag makes one
        // more call, which returns nothing.
        m_HasPendingRewards = false;
        return std::nullopt;
    }

    const auto& [name, rewards] = *next;
    // Paid and marked as received together: a kill between them would pay the set again at the next start.
    Preferences::SaveTogetherOrLater([&] {
        m_Rewards.Collect(EmergencyRewardsConstants::EmergencyRewardReason, rewards);
        m_Model.ReceivedRewards.push_back(name);
        m_Model.Save();
    });
    return rewards;
}

Task<> EmergencyRewardsService::Reinitialize(ReinitializationProgress)
{
    Refresh();
    return {};
}

void EmergencyRewardsService::Refresh()
{
    const auto record = m_Config.GetDataOrDefault<EmergencyRewardsRemoteConfigModel>(
        EmergencyRewardsConstants::EmergencyRewardsRemoteConfigKey);
    const auto& users = record.UsersWithRewards;
    m_CachedAutomaticDisplayConfig = users ? record.AutoOpenSettings : std::nullopt;
    m_CachedRewards = users ? users->GetOr(m_User.UserId()) : RewardSets();
    m_HasPendingRewards = NextSet().has_value();
}

std::optional<RewardSets::value_type> EmergencyRewardsService::NextSet() const
{
    // With sets A, B and C and A already received, B is returned. Only names are compared, so new
    // contents under a received name are not granted.
    for (const auto& set : m_CachedRewards) {
        if (std::ranges::find(m_Model.ReceivedRewards, set.first) == m_Model.ReceivedRewards.end())
            return set;
    }
    return std::nullopt;
}

} // namespace Features::EmergencyRewards
