/*
 * Holds the remote key of the reward table and the reason for level payouts.
 */
#pragma once

namespace Features::LevelRewards::LevelRewardsConstants {

inline constexpr auto LevelRewardsRemoteConfigKey = "LevelRewards";
// The coin multiplier counts coins collected under this reason.
inline constexpr auto LevelRewardsReason = "Level_reward";

} // namespace Features::LevelRewards::LevelRewardsConstants
