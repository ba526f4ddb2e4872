/*
 * Holds the names, resource paths and keys under which the shuffle booster is registered and
 * looked up.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterConstants.h"

namespace Features::BoosterShuffle::BoosterShuffleConstants {

// Also the key of the booster's vibration, so a Vibrate call has to pass this same name.
inline constexpr auto CurrencyName = "Shuffle";
// Designated initializers must keep the order in which BoosterNames declares its members.
inline constexpr BoostersComponents::BoosterNames Names{
    .CurrencyName = CurrencyName,
    .RemoteConfigKey = "BoosterShuffle",
    .UsedReason = "Shuffle_used",
    .IconResourcePath = "Features/Rewards/Shuffle",
    .TrailResourcePath = "Features/Rewards/ShuffleTrail",
};

inline constexpr auto LoggerChannel = "BoosterShaffle";
inline constexpr auto VisualRoutineKey = "boosterShuffle";
inline constexpr auto EffectKey = "Features/Boosters/BoosterShuffle/Prefabs/Shuffle";
inline constexpr float PreVibrationTime = 0.1f;

} // namespace Features::BoosterShuffle::BoosterShuffleConstants
