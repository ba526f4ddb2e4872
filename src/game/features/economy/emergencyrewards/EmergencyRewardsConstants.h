/*
 * Names the remote config key, the grant reason and the display id used by the emergency rewards
 * code.
 */
#pragma once

namespace Features::EmergencyRewards::EmergencyRewardsConstants {

inline constexpr auto EmergencyRewardsRemoteConfigKey = "EmergencyRewards";
inline constexpr auto EmergencyRewardReason = "Emergency_reward";
inline constexpr auto EmergencyRewardFeatureName = "EmergencyRewards";

} // namespace Features::EmergencyRewards::EmergencyRewardsConstants
