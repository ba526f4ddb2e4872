/*
 * Keeps the undo booster's names and resource paths in one place, so that its service, views and
 * reward visuals work with the same strings.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterConstants.h"

namespace Features::BoosterUndo::BoosterUndoConstants {

inline constexpr auto CurrencyName = "Undo";
// Reuses the constant above, so the name in the bundle cannot differ from the one the views pass.
inline constexpr BoostersComponents::BoosterNames Names{
    .CurrencyName = CurrencyName,
    .RemoteConfigKey = "BoosterUndo",
    .UsedReason = "Undo_used",
    .IconResourcePath = "Features/Rewards/Undo",
    .TrailResourcePath = "Features/Rewards/UndoTrail",
};

inline constexpr auto LoggerChannel = "BoosterUndo";
inline constexpr auto VisualRoutineKey = "boosterUndo";
inline constexpr auto EffectKey = "Features/Boosters/BoosterUndo/Prefabs/UndoBooster";
inline constexpr auto TrailKey = "Features/Boosters/BoosterUndo/Prefabs/UndoTrail";

} // namespace Features::BoosterUndo::BoosterUndoConstants
