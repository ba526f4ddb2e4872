/*
 * Holds the keys that name the settings and how-to-play popups.
 */
#pragma once

namespace Features::SettingsPopup::SettingsPopupConstants {

inline constexpr char SettingsPopupKey[] = "Features/Settings/SettingsPopupView";
inline constexpr char HowToPlayPopupKey[] = "Features/HowToPlayPopup";

} // namespace Features::SettingsPopup::SettingsPopupConstants
