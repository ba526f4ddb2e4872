/*
 * Gathers the fixed limits, keys, config names, asset paths and reward names of the leagues, so
 * that code which must agree on a string shares one definition. There is no logic here, and the
 * nested namespaces keep apart names that would otherwise collide.
 */
#pragma once

namespace Features::Leagues {

namespace LeaguesConstants {
inline constexpr int MaxDays = 7;
inline constexpr int MaxNumberOfNewbieLeagues = 3;
inline constexpr int DefaultParticipants = 15;
inline constexpr int MaxGardenCharactersCount = 5;
// With auto, the text constants here are const char pointers. Comparing two of them with ==
// compares addresses, so turn one side into a std::string or std::string_view to compare text.
inline constexpr auto UpgradeStepAvailableKey = "UpgradeStepAvailable";
inline constexpr auto LeaguesLiveOpsKey = "LeaguesFinish";
inline constexpr auto TutorialLeaguesId = "Tutorial6Leagues";
inline constexpr auto FlyAnimationEndTutorialSpot = "FlyAnimationEndTutorialSpot";
/// The player's own participant.
inline constexpr auto PlayerName = "Me";
} // namespace LeaguesConstants

namespace LeaguesConstants::RemoteConfigs {
inline constexpr auto General = "LeaguesGeneralSettings";
inline constexpr auto StartingSettings = "LeaguesStartingSettings";
inline constexpr auto UpgradeSteps = "LeaguesUpgradeSteps";
inline constexpr auto FinishingRewards = "LeaguesFinishingRewards";
inline constexpr auto BotsGeneralSettings = "LeaguesBotsGeneralSettings";
inline constexpr auto BotsSettings = "LeaguesBotsSettings";
inline constexpr auto BotsDistribution = "LeaguesBotsDistribution";
inline constexpr auto TutorialSettings = "LeaguesTutorialSettings";
} // namespace LeaguesConstants::RemoteConfigs

namespace LeaguesConstants::ConfigsAssetPath {
inline constexpr auto Duration = "Leagues/Assets/LeagueDurationAsset";
inline constexpr auto BotsActivity = "Leagues/Assets/LeagueBotsActivityAsset";
} // namespace LeaguesConstants::ConfigsAssetPath

namespace LeaguesConstants::Rewards {
inline constexpr auto LeaguesPointsName = "LeaguesPoints";
inline constexpr auto PromotionPlacesName = "PromotionZonePlaces";
inline constexpr auto DemotionPlacesName = "DemotionZonePlaces";
} // namespace LeaguesConstants::Rewards

namespace LeaguesConstants::Rewards::Reasons {
// This shares its short name with RemoteConfigs::UpgradeSteps but holds a different string, with a
// _reward ending, so a using-directive for both namespaces would make the name ambiguous.
inline constexpr auto UpgradeSteps = "LeaguesUpgradeSteps_reward";
inline constexpr auto EndOfLeagueReward = "LeaguesFinishing_reward";
} // namespace LeaguesConstants::Rewards::Reasons

namespace LeaguesConstants::RankLoss {
// Distinct from LeaguesLiveOpsKey above, which holds "LeaguesFinish"; the two must not be swapped.
inline constexpr auto LiveOpsKey = "LeaguesRankLoss";
}

namespace LeaguesWinPopupConstants::View {
// LeaguesWinPopupConstants sits beside LeaguesConstants, not inside it, so these paths need their
// own qualifier.
inline constexpr auto PreLeagueSubPopupPath = "Leagues/WinPopup/PreLeagueWinPopupSubPopup";
inline constexpr auto ProgressSubPopupPath = "Leagues/WinPopup/LeagueRewardsWinPopupSubPopup";
inline constexpr auto FinishSubPopupPath = "Leagues/WinPopup/FinishLeagueWinPopupSubPopup";
inline constexpr auto FirstTryIconPath = "Leagues/WinPopup/FirstTryWinPopupMultiplierIcon";
} // namespace LeaguesWinPopupConstants::View

} // namespace Features::Leagues
