#pragma once

#include <array>

namespace Features::TugMatch::TugMatchConstants {

inline constexpr char EventId[] = "TugMatch";
inline constexpr char RewardReason[] = "TugMatch_reward";
inline constexpr char LoggerChannel[] = "TugMatch";
/// The bots of a match; with the player they fill a bracket of three rounds.
inline constexpr int OpponentsCount = 7;
inline constexpr char AutoPlaceBeforeTryAgain[] = "BeforeTryAgain";
/// Where a lost match is shown by force.
inline constexpr std::array<const char*, 2> AutoPlaceLobbyForce{"EnterLobby", "ExitLobbyDefeat"};

namespace RemoteConfig {
inline constexpr char GeneralSettings[] = "TugMatchGeneralSettings";
inline constexpr char StagesSettings[] = "TugMatchStagesSettings";
} // namespace RemoteConfig

} // namespace Features::TugMatch::TugMatchConstants

namespace Features::TugMatch::TugMatchGameConstants {

/// The most wins that one look at the bot adds.
inline constexpr int MaxBotLvlPassIterationCount = 24;

} // namespace Features::TugMatch::TugMatchGameConstants

namespace Features::TugMatch::TugMatchViewConstants {

inline constexpr char LobbyIconPlaceName[] = "LobbyLeft";
inline constexpr char DisplayPlaceKey[] = "DisplayPlace";
inline constexpr char IconPrefabPath[] = "TugMatch/Prefabs/TugMatchIcon";
inline constexpr char LobbyMainPopupPath[] = "TugMatch/Prefabs/TagMatchMainLobby";
inline constexpr char InfoPopupPath[] = "TugMatch/Prefabs/TagMatchInfo";
inline constexpr char SmallRewardPopupPath[] = "TugMatch/Prefabs/SmallReward";
inline constexpr char MidRewardPopupPath[] = "TugMatch/Prefabs/MidReward";
inline constexpr char BigRewardPopupPath[] = "TugMatch/Prefabs/BigReward";
inline constexpr char BeforeTryAgainPrefabPath[] = "TugMatch/Prefabs/TugMatchMainBeforeTryAgain";
inline constexpr char WinPopupSubPopupPath[] = "TugMatch/Prefabs/TagMatchMainWinPopupSubPopup";
/// The win popup, which parents the popups that the sub-popup's pages open.
inline constexpr char WinPopupPath[] = "WinPopup/WinPopup";
inline constexpr char LobbyNavigation[] = "GameLobby";
inline constexpr char GeneralRewards[] = "TugMatch";
inline constexpr char RewardPopupRewards[] = "TugMatchRewardPopup";

} // namespace Features::TugMatch::TugMatchViewConstants

namespace Features::TugMatch::TugMatchAnalyticsConstants {

inline constexpr char StageStarted[] = "tm_stage_started";
inline constexpr char StageCompleted[] = "tm_stage_completed";
inline constexpr char BalanceChanged[] = "balance_changed";
inline constexpr char PopupStartOpenedEventKey[] = "popup_opened";
inline constexpr char StartingPopupName[] = "TugMatchStartingPopup";
inline constexpr char Reason[] = "reason";
inline constexpr char ExtraParamName[] = "extraParams";
inline constexpr char Stage[] = "stage";

} // namespace Features::TugMatch::TugMatchAnalyticsConstants
