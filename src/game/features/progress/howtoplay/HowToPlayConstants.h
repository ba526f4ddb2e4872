/*
 * Holds the remote config key of the guide and the animator names and placeholder title that its
 * blocks use.
 */
#pragma once

namespace Features::HowToPlay::HowToPlayConstants {

inline constexpr char RemoteConfigKey[] = "HowToPlayFeaturesInfo";

namespace BlockButtons {
// These names must match those in the blocks' animator.
inline constexpr char PlayTrigger[] = "Play";
inline constexpr char LockedTrigger[] = "Locked";
inline constexpr char UnlockAnimation[] = "Unlock";
inline constexpr char DefaultAnimationName[] = "Default";
inline constexpr char LockedTitleText[] = "???";
} // namespace BlockButtons

} // namespace Features::HowToPlay::HowToPlayConstants
