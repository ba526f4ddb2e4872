/*
 * Gathers the identifiers, limits, asset paths and keys of the challenge, grouped by use in nested
 * namespaces. The strings are matched by their text, so a changed value must change wherever the
 * same text is expected, while a constant can be renamed freely with its users. They are plain
 * character pointers: comparing two of them with == compares addresses, so one side has to be a
 * std::string, as displayPlace is in Display.
 */
#pragma once

namespace Features::DailyWeeklyChallenge::DailyWeeklyChallengeConstants {

// Returned by LiveOpsId and again in the result of Display, so the participant and its result
// carry the same id. DefaultFolder and Variant hold equal text but are separate constants.
inline constexpr const char* DailyWeeklyLiveOpsId = "DailyWeeklyChallenge";
// Negative, so an index that starts here needs a signed type; an unsigned one would wrap to a huge
// number.
inline constexpr int FirstChallengeWeekIndex = -2;
inline constexpr int MaxDays = 7;
// Over MaxDays days this allows at most 7 * 3 = 21 stars.
inline constexpr int MaxStarsPerDay = 3;
// A double, so a product with it leaves integer arithmetic: 100.0 * 5 / 21 gives about 23.8, while
// 5 / 21 in integers is 0.
inline constexpr double ProgressCoefficient = 100.0;
/// The board's width in cells, by which a challenge board is scaled.
inline constexpr int MaxWidth = 14;
inline constexpr float ShowBoardAnimationTime = 3.0f;
inline constexpr float ShowPopupAnimationTime = 1.0f;
inline constexpr const char* GamePlaceParam = "place";
// Handed to the lobby service just before the challenge scene is opened from the automatic
// display.
inline constexpr const char* LobbyLeaveDestination = "DailyWeekly";
inline constexpr const char* RefreshRemoteConfigsScene = "GameLobby";
inline constexpr const char* PlayLevelTutorialId = "Tutorial12DailyWeeklyPlay";
inline constexpr const char* NoAdsCurrencyName = "DWCNoAds";

namespace RemoteConfigs {
inline constexpr const char* Levels = "DWCLevels";
inline constexpr const char* Timers = "DWCTimers";
inline constexpr const char* Rewards = "DWCLevelRewards";
inline constexpr const char* WeeklyRewards = "DWCWeeklyRewards";
inline constexpr const char* Continue = "DWCContinue";
inline constexpr const char* IconsOverride = "DWCGraphicsFactoryIconsOverride";
inline constexpr const char* GraphicsOverride = "DWCGraphicsOverride";
inline constexpr const char* Tutorial = "DWCTutorial";
} // namespace RemoteConfigs

namespace Resources {
inline constexpr const char* DefaultFolder = "DailyWeeklyChallenge";
// Compared with the name of the navigation state last left, so it must equal that name exactly;
// otherwise the check in CanBeDisplayed would never block.
inline constexpr const char* GameDailyWeeklySceneName = "GameDailyWeekly";
// A format pattern, not a finished path: {0} stands for a folder. With DefaultFolder it becomes
// DailyWeeklyChallenge/Prefabs/MainPopup.
inline constexpr const char* MainPopup = "{0}/Prefabs/MainPopup";
inline constexpr const char* LobbyIcon = "{0}/Prefabs/LobbyIcon";
inline constexpr const char* Background = "{0}/Prefabs/SceneBackground";
inline constexpr const char* TimerPopup = "{0}/Prefabs/TimerPopup";
inline constexpr const char* InterruptionPopup = "{0}/Prefabs/InterruptionPopup";
inline constexpr const char* WinPopup = "{0}/Prefabs/WinPopup";
inline constexpr const char* ScenePath = "{0}/Scenes/DailyWeeklyScene";
} // namespace Resources

namespace Currency {
inline constexpr const char* Variant = "DailyWeeklyChallenge";
inline constexpr const char* VariantFinalPopup = "DailyWeeklyChallengeFinalPopup";
inline constexpr const char* VariantProgressHint = "DailyWeeklyChallengeProgressHint";
inline constexpr const char* VariantProgressHintCollected = "DailyWeeklyChallengeProgressHintCollected";
// Complete paths from here on, without a {0}, so a different folder put into the Resources
// patterns does not move them.
inline constexpr const char* BoostersContainer = "Rewards/DailyWeeklyChallenge/Containers/Boosters";
inline constexpr const char* CoinsContainer = "Rewards/DailyWeeklyChallenge/Containers/Coins";
inline constexpr const char* CoinsIcon = "Rewards/DailyWeeklyChallenge/CoinsMultiIcon";
/// The picture of the no-ads games, wherever they are shown.
inline constexpr const char* NoAdsIcon = "Rewards/DailyWeeklyChallenge/NoAdsIcon";
inline constexpr const char* CoinsFinalPopupsContainer = "Rewards/DailyWeeklyChallenge/Containers/CoinsFinalPopups";
inline constexpr const char* BoostersFinalPopupContainer =
    "Rewards/DailyWeeklyChallenge/Containers/BoostersFinalPopups";
inline constexpr const char* HintCoinsContainer = "Rewards/DailyWeeklyChallenge/Containers/HintCoinsContainer";
inline constexpr const char* HintBoostersContainer = "Rewards/DailyWeeklyChallenge/Containers/HintBoostersContainer";
inline constexpr const char* HintCollectedCoinsContainer =
    "Rewards/DailyWeeklyChallenge/Containers/HintCollectedCoinsContainer";
inline constexpr const char* HintCollectedBoostersContainer =
    "Rewards/DailyWeeklyChallenge/Containers/HintCollectedBoostersContainer";
} // namespace Currency

namespace Layers {
inline constexpr const char* OffersLayer = "DWCOffersLayer";
inline constexpr int OffersLayerPriority = 105;
} // namespace Layers

namespace AutoDisplayPlaces {
// The auto display service is asked about a place by this text, and Display picks the popup's
// reason from it.
inline constexpr const char* EnterLobby = "EnterLobby";
inline constexpr const char* EnterLobbyButtonClick = "lobby_icon";
inline constexpr const char* EnterScene = "EnterDWCScreen";
inline constexpr const char* ExitScene = "ExitDWCLevel";
// Opens the popup with the Interruption reason.
inline constexpr const char* ExitToLobbyWithDefeat = "ExitLobbyDefeat";
inline constexpr const char* ExitToLobbyWithEndTimer = "ExitLobbyEndTimer";
// Opens the popup with the WinGame reason, which also skips the half-second pause kept for the
// Lobby reason.
inline constexpr const char* ExitToLobbyWithVictory = "ExitLobbyVictory";
} // namespace AutoDisplayPlaces

namespace BalanceChangeReasons {
// Several names here differ from their text, as MagnetPurchase does from Revive_used, so look for
// the text when tracing a recorded reason.
inline constexpr const char* LevelStarCollected = "DWCIntermediate_reward";
inline constexpr const char* WeekRewardCollected = "DWCWeekly_reward";
inline constexpr const char* TimePurchase = "AddTime_used";
inline constexpr const char* MagnetPurchase = "Revive_used";
inline constexpr const char* NewWeekStarted = "NewWeekStarted";
} // namespace BalanceChangeReasons

namespace BalanceChangeExtraParams {
inline constexpr const char* StarNumberParam = "dwc_stars";
inline constexpr const char* TimePurchaseParam = "add_time";
} // namespace BalanceChangeExtraParams

namespace InterruptionContent {
inline constexpr const char* Exit = "Exit";
inline constexpr const char* Progress = "Progress";
inline constexpr const char* HandOverflow = "HandOverflow";
inline constexpr const char* NoTime = "NoTime";
} // namespace InterruptionContent

} // namespace Features::DailyWeeklyChallenge::DailyWeeklyChallengeConstants
