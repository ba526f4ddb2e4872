/*
 * Names the eight-cell booster's currency, config, resources and the reasons given when its count
 * changes.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterConstants.h"

namespace Features::BoosterEightCell::BoosterEightCellConstants {

inline constexpr auto CurrencyName = "EightCell";
inline constexpr auto BoosterRemoteConfigKey = "BoosterEightCell";
inline constexpr auto EightCellUsedReason = "EightCell_used";
// Differs from the spending reason, so a returned booster can be told from a spent one.
inline constexpr auto EightCellHandOverflowReturnReason = "EightCellHandOverflowReturn_reward";
inline constexpr auto CurrencyRewardResourcePath = "Features/Rewards/EightCell";
inline constexpr auto CurrencyRewardContainerResourceTrailPath = "Features/Rewards/EightCellTrail";
inline constexpr auto CheatReason = "cheats";

// One bundle for the shared booster code: the stock is bound with it and the reward visuals are
// registered from it. The return and cheat reasons stay outside and are passed directly.
inline constexpr BoostersComponents::BoosterNames Names{
    .CurrencyName = CurrencyName,
    .RemoteConfigKey = BoosterRemoteConfigKey,
    .UsedReason = EightCellUsedReason,
    .IconResourcePath = CurrencyRewardResourcePath,
    .TrailResourcePath = CurrencyRewardContainerResourceTrailPath,
};

} // namespace Features::BoosterEightCell::BoosterEightCellConstants
