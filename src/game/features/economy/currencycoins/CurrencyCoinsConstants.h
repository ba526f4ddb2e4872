/*
 * Names shared by the coin service and system.
 */
#pragma once

namespace Features::CurrencyCoins::CurrencyCoinsConstants {

// Both the name under which coin rewards are collected and the key of their icon, container and
// trail.
inline constexpr auto CurrencyCoinsName = "Coins";
inline constexpr auto CurrencyCoinsRemoteConfigKey = "CurrencyCoins";
inline constexpr auto CurrencyCoinsRewardResourcePath = "Features/Rewards/Coins";
inline constexpr auto CurrencyCoinsRewardContainerResourcePath = "Features/Rewards/CoinsContainer";
inline constexpr auto CurrencyCoinsRewardResourceTrail = "Features/Rewards/CoinsTrail";
// Reported when the starting balance is written.
inline constexpr auto InitialAmountReason = "InitialAmount_reward";

} // namespace Features::CurrencyCoins::CurrencyCoinsConstants
