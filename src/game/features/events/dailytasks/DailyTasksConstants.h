/*
 * Collects the config key, reward parameters, prefab paths and slot count that the rest of the
 * feature refers to.
 */
#pragma once

namespace Features::DailyTasks::DailyTasksConstants {

inline constexpr char RemoteConfigKey[] = "DailyTasks";
inline constexpr char LoggerChannel[] = "DailyTasks";
inline constexpr char RewardReason[] = "DailyTasks_reward";
inline constexpr char TaskSetExtraParam[] = "task_set";
inline constexpr char TaskIdExtraParam[] = "task_id";
// The config parser fills exactly this many slots for a new set. The debug page's switches and the
// analytics records are written out for three, so they have to change along with it.
inline constexpr int MaxDailyTasksCount = 3;
/// The interruption popup's key.
inline constexpr char InterruptionKey[] = "DailyTasks";
inline constexpr char DescriptionTileGraphicsIdKey[] = "RandTileIconKey";

namespace View {
inline constexpr char DailyTasksGeneralPopupPrefabPath[] = "DailyTasks/MainPopup";
inline constexpr char WinPopupSubPopupPrefabAssetName[] = "DailyTasks/WinPopupSubPopup";
inline constexpr char TaskRow[] = "DailyTasks/TaskRow";
inline constexpr char BoardScreen[] = "GameView";
inline constexpr char LobbyScreen[] = "GameLobby";
/// The popup's level button comes in as the leagues' one does.
inline constexpr char LeaguesInstantTrigger[] = "LeaguesInstant";
} // namespace View

namespace PopupParams {
inline constexpr char HasLevelButton[] = "HasLevelButton";
}

namespace Currency {
// The variant keeps two families of reward graphics apart: "Coins" is registered under both, with
// a different path for each.
inline constexpr char Variant[] = "DailyTasks";
inline constexpr char WinPopupVariant[] = "WinPopupDailyTasks";
} // namespace Currency

namespace Analytics {
// The same strings stand as EventName in the analytics records, so a rename has to touch both
// places.
inline constexpr char LevelCompleted[] = "dt_lvl_completed";
inline constexpr char Updated[] = "dt_updated";
} // namespace Analytics

} // namespace Features::DailyTasks::DailyTasksConstants
