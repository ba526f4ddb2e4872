/*
 * Names the magnet's currency, config, reasons and resources, along with the timing of its
 * vibrations. The broom shares part of this, as its vibration is named here too.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterConstants.h"

namespace Features::BoosterMagnet::BoosterMagnetConstants {

inline constexpr auto LoggerChannel = "BoosterMagnet";
inline constexpr auto RemoteConfigKey = "BoosterMagnet";
inline constexpr auto MagnetUsedReason = "Magnet_used";
// The names of its two vibrations.
inline constexpr auto RegularBoosterName = "Magnet";
inline constexpr auto ReviveBoosterName = "Broom";
// Spelled like the regular vibration's name but separate from it: this one identifies the
// currency, also when the gift registers its containers.
inline constexpr auto CurrencyName = "Magnet";
inline constexpr auto VisualRoutineKey = "boosterMagnet";

namespace View {
inline constexpr auto EffectKey = "Features/Boosters/BoosterMagnet/Prefabs/MagnetBooster";
// Both times are floats, apart from the bundle below, as they concern the view and not the stock.
inline constexpr float PreVibrationTime = 0.55f;
inline constexpr float VibrationInterval = 1.3f;
} // namespace View

namespace Rewards {
inline constexpr auto CurrencyResourcePath = "Features/Rewards/Magnet";
inline constexpr auto CurrencyResourceTrailPath = "Features/Rewards/MagnetTrail";
} // namespace Rewards

// Passed as a whole when the stock is bound. The fields are named, so a path can't slip into the
// place of a reason unnoticed.
inline constexpr BoostersComponents::BoosterNames Names{
    .CurrencyName = CurrencyName,
    .RemoteConfigKey = RemoteConfigKey,
    .UsedReason = MagnetUsedReason,
    .IconResourcePath = Rewards::CurrencyResourcePath,
    .TrailResourcePath = Rewards::CurrencyResourceTrailPath,
};

} // namespace Features::BoosterMagnet::BoosterMagnetConstants
