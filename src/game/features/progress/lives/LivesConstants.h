/*
 * Holds the names that the lives classes have to agree on: the config key, the popup, the reasons
 * that go with balance changes, the reward currencies and the resource paths.
 */
#pragma once

namespace Features::Lives::LivesConstants {

inline constexpr auto LivesRemoteConfigPath = "Lives";
/// Applies when "Lives" is missing.
inline constexpr int CooldownSeconds = 360;
inline constexpr auto LivesPopup = "Lives/MainPopup";

// LivesService passes these along with its changes. LivesGameEndedReason goes both with the life
// given back at a level's end and with the one taken for a loss.
inline constexpr auto RefillLivesForCoinsReason = "RefillLivesForCoins_used";
inline constexpr auto LivesGameStartedReason = "LivesGameStarted_used";
inline constexpr auto LivesGameEndedReason = "LivesGameEnded_reward";
inline constexpr auto LivesByTimerReason = "LivesByTimer_reward";
inline constexpr auto InitialAmountReason = "InitialAmount_reward";

// LivesService registers its reward collectors under these names, so a reward reaches it only with
// the same text.
inline constexpr auto LivesCurrencyName = "Lives";
inline constexpr auto MaxLivesCurrencyName = "MaxLives";
inline constexpr auto InfinityLivesCurrencyName = "InfinityLives";
/// The model name under which analytics hears of infinite lives.
inline constexpr auto InfinityLivesUserModel = "InfinityLivesUserModel";

inline constexpr auto EnterLobbyReasonName = "EnterReason";
inline constexpr auto EnterLobbyReason = "AfterDefeat";

inline constexpr auto InfinityLivesRewardResourcePath = "Features/Rewards/InfinityLives";
inline constexpr auto InfinityLivesRewardContainerResourcePath = "Features/Rewards/Containers/HintTimeContainer";
inline constexpr auto InfinityLivesRewardPlusContainerResourcePath =
    "Features/Rewards/Containers/HintTimePlusContainer";
inline constexpr auto InfinityLivesRewardPlusContainerVariant = "Plus";
inline constexpr auto InfinityLivesRewardContainerResourceTrailPath = "Features/Rewards/InfinityLivesTrail";

} // namespace Features::Lives::LivesConstants
