/*
 * Collects the names that tie the time task to things outside its code: remote records, prefabs,
 * places and analytics events. The compiler can't check these strings against what they name, so a
 * mistyped one shows up only when the program runs.
 */
#pragma once

#include <array>

namespace Features::TimeTask::TimeTaskConstants {

inline constexpr char EventId[] = "TimeTask";
// Passed along with the rewards when they are collected.
inline constexpr char RewardReason[] = "TimeTask_reward";
inline constexpr char LoggerChannel[] = "TimeTask";

namespace RemoteConfig {
// Keys of the two records that TimeTaskConfigs reads; if either record is not there, IsValid is
// false.
inline constexpr char GeneralSettings[] = "TimeTaskGeneralSettings";
inline constexpr char TargetsSettings[] = "TimeTaskTargetsSettings";
} // namespace RemoteConfig

/// Where a result that the player has not seen yet is shown by force.
inline constexpr std::array<const char*, 2> AutoPlaceLobbyForce{"EnterLobby", "ExitLobbyDefeat"};

namespace View {
inline constexpr char LobbyPlace[] = "LobbyLeft";
inline constexpr char Icon[] = "TimeTask/Prefabs/TimeTaskIcon";
inline constexpr char MainPopup[] = "TimeTask/Prefabs/TimeTaskPopup";
inline constexpr char BeforeTryAgainPlace[] = "BeforeTryAgain";
inline constexpr char BeforeTryAgainPopup[] = "TimeTask/Prefabs/TimeTaskPopupBeforeTryAgain";
inline constexpr char WinPopupSubPopup[] = "TimeTask/Prefabs/TimeTaskWinPopupSubPopup";
inline constexpr char LoseAutoShowPlace[] = "LoseAutoShow";
inline constexpr char DisplayPlace[] = "DisplayPlace";
inline constexpr char LobbyNavigation[] = "GameLobby";
inline constexpr char GeneralRewardsVariant[] = "TimeTask";
inline constexpr char WinRewardsVariant[] = "TimeTaskWin";
} // namespace View

namespace Analytics {
// Sent when a game starts; the next one is sent when a game ends with a report.
inline constexpr char EventStarted[] = "time_task_started";
inline constexpr char EventCompleted[] = "time_task_completed";
inline constexpr char PopupStartOpenedEventKey[] = "popup_opened";
inline constexpr char StartingPopupName[] = "TimeTaskStartingPopup";
} // namespace Analytics

} // namespace Features::TimeTask::TimeTaskConstants
