/*
 * Gathers the keys, ids and limits that the interruption code shares with configuration,
 * advertising, the shop and the popups. Several are matched as text against values from outside,
 * such as a stake's key against a GraphicsId in the configuration, so a change here needs the same
 * change on the other side.
 */
#pragma once

#include <cstddef>

namespace Features::MahjongGameInterruptionPopup::MahjongGameInterruptionPopupConstants {

inline constexpr char LogChannel[] = "MahjongGameInterruption";
inline constexpr char RemoteConfigKey[] = "MahjongGameInterruption";
inline constexpr char ParticipantViewRemoteConfigKey[] = "MahjongGameInterruptionParticipantView";
// Registration, active settings and the display counter refer to this feature by the same id.
inline constexpr char ShopAdvertisingFeatureId[] = "GameInterruption";
// A shop popup requested for this place raises the feature's display counter.
inline constexpr char ShopGamePlace[] = "continue";
// Booked when coins are charged for a revive, be they the player's own or just granted by an ad.
inline constexpr char ReviveUsedReason[] = "Revive_used";
inline constexpr char AdsAddReviveReason[] = "Advertising";
// Serves both as the ad place shown for a revive and as the one registered with the shop
// advertising.
inline constexpr char AdsContinue[] = "get_continue";

namespace Parameters {
// The name under which the popup receives its MahjongGameInterruptionPopupData.
inline constexpr char Data[] = "data";
}

/// The keys of what can be at stake.
namespace Content {
inline constexpr char Exit[] = "Exit";
inline constexpr char InfinityLives[] = "InfinityLives";
inline constexpr char WinStreak[] = "Streak";
inline constexpr char Domino[] = "Domino";
inline constexpr char CoinsRush[] = "CoinsRush";
inline constexpr char TugMatch[] = "TugMatch";
inline constexpr char Progress[] = "Progress";
inline constexpr char DailyTasks[] = "DailyTasks";
inline constexpr char LeagueMult[] = "LeagueMult";
/// The text that heads the progress hint.
inline constexpr char InterruptionGraphicsHintLoseId[] = "ad1f0f08-b7ab-4645-a760-04c362a059fe";
} // namespace Content

namespace Info {
inline constexpr char GameModeClassic[] = "Classic";
inline constexpr char ReasonHandOverflow[] = "HandOverflow";
inline constexpr char ReasonSettingsExit[] = "SettingsExit";
inline constexpr char PlayOnButtonName[] = "PlayOn";
inline constexpr char ContinueButtonName[] = "Continue";
} // namespace Info

namespace Ads {
inline constexpr char RoundComplAfterDefeat[] = "round_compl_after_defeat";
inline constexpr char RoundComplSettingsExit[] = "round_compl_settings_exit";
} // namespace Ads

namespace View {
inline constexpr float ProgressShift = 100;
// Applied after sorting by priority: of four matching entries, the two with the lowest Priority
// remain.
inline constexpr std::size_t MaxItemsInHint = 2;
inline constexpr char ExitPopupResourceKey[] = "MahjongGameInterruptionPopup/ExitPopup";
inline constexpr char HandOverflowPopupResourceKey[] = "MahjongGameInterruptionPopup/HandOverflowPopup";
} // namespace View

} // namespace Features::MahjongGameInterruptionPopup::MahjongGameInterruptionPopupConstants
