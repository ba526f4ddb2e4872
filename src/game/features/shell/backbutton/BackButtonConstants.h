#pragma once

namespace Features::BackButton::BackButtonConstants {

/// The kit's close button, in every popup that has one.
inline constexpr char CloseButtonName[] = "close";
/// The board's button that asks whether to leave the level.
inline constexpr char LeaveLevelButtonName[] = "exitLevel";

} // namespace Features::BackButton::BackButtonConstants
