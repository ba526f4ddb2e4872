/*
 * Holds the magnet booster's fixed names, resource paths and vibration timings. The names in
 * `Names` go to the shared booster code.
 */
#pragma once

#include "game/features/boosterscomponents/BoosterConstants.h"

namespace Features::BoosterMagnet::BoosterMagnetConstants {

inline constexpr auto CurrencyName = "Magnet";
inline constexpr BoostersComponents::BoosterNames Names{
    .CurrencyName = CurrencyName,
    .RemoteConfigKey = "BoosterMagnet",
    .UsedReason = "Magnet_used",
    .IconResourcePath = "Features/Rewards/Magnet",
    .TrailResourcePath = "Features/Rewards/MagnetTrail",
};

inline constexpr auto LoggerChannel = "BoosterMagnet";
inline constexpr auto VisualRoutineKey = "boosterMagnet";
inline constexpr auto EffectKey = "Features/Boosters/BoosterMagnet/Prefabs/MagnetBooster";

// The names of its two vibrations.
inline constexpr auto RegularBoosterName = "Magnet";
// Registered with two vibrations, where the regular name gets a single one.
inline constexpr auto ReviveBoosterName = "Broom";
inline constexpr float PreVibrationTime = 0.55f;
inline constexpr float VibrationInterval = 1.3f;

} // namespace Features::BoosterMagnet::BoosterMagnetConstants
