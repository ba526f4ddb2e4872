/*
 * Holds the fixed names of the eight-cell booster: its currency, config key and resource paths,
 * grouped for the shared booster code, and the reasons given when its amount changes.
 */
#pragma once

#include "game/features/boosterscomponents/BoosterConstants.h"

namespace Features::BoosterEightCell::BoosterEightCellConstants {

inline constexpr auto CurrencyName = "EightCell";
inline constexpr BoostersComponents::BoosterNames Names{
    .CurrencyName = CurrencyName,
    .RemoteConfigKey = "BoosterEightCell",
    .UsedReason = "EightCell_used",
    .IconResourcePath = "Features/Rewards/EightCell",
    .TrailResourcePath = "Features/Rewards/EightCellTrail",
};

inline constexpr auto EightCellHandOverflowReturnReason = "EightCellHandOverflowReturn_reward";
inline constexpr auto CheatReason = "cheats";

} // namespace Features::BoosterEightCell::BoosterEightCellConstants
