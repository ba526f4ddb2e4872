/*
 * Names the multiplier reward, the reason its payout is collected under and its two resources.
 */
#pragma once

namespace Features::LevelRewardCoinsMultiplier::LevelRewardCoinsMultiplierConstants {

/// A reward type whose amount is a factor.
inline constexpr auto CurrencyName = "LevelRewardCoinsMultiplier";
// Differs from the reasons that count towards the coin total, so a payout is not itself multiplied
// later.
inline constexpr auto RewardReason = "LevelRewardCoinsMultiplier_reward";
inline constexpr auto CurrencyRewardResourcePath = "Features/Rewards/LevelRewardCoinsMultiplier";
inline constexpr auto CurrencyRewardContainerResourcePath = "Features/Rewards/LevelRewardCoinsMultiplierContainer";

} // namespace Features::LevelRewardCoinsMultiplier::LevelRewardCoinsMultiplierConstants
