/*
 * Holds the keys under which the broom animation runs its visual routine and instantiates its
 * effect.
 */
#pragma once

namespace Features::BoosterBroom::BoosterBroomConstants {

inline constexpr auto VisualRoutineKey = "boosterBroom";
inline constexpr auto EffectKey = "Features/Boosters/BoosterBroom/Prefabs/BroomBooster";

} // namespace Features::BoosterBroom::BoosterBroomConstants
