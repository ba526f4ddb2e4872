#pragma once

namespace Features::Advertising::AdvertisingConstants {

inline constexpr auto AdsPlaceBanner = "banner";

/// The ids under which "AdsConfig" defines the places.
namespace Places {

// Interstitials.
inline constexpr auto AppResume = "app_resume";
inline constexpr auto GameInterrupted = "round_compl_before_defeat";
inline constexpr auto AfterDefeat = "round_compl_after_defeat";
inline constexpr auto SettingsExit = "round_compl_settings_exit";
inline constexpr auto BeforeWin = "round_compl_before_win";
inline constexpr auto AfterReward = "round_compl_after_reward";
inline constexpr auto AfterWin = "round_compl_after_win";

/// Has no reward of its own, because the win popup grants one.
inline constexpr auto WinSequence = "win_sequence";
/// The service grants its reward.
inline constexpr auto DailyProgress = "ads_panel_daily_progr";

// Their callers pass a callback and decide on the reward. The place needs a token one, or the callback is not called.
inline constexpr auto GetContinue = "get_continue";
inline constexpr auto GetBooster = "get_booster";

} // namespace Places
} // namespace Features::Advertising::AdvertisingConstants
