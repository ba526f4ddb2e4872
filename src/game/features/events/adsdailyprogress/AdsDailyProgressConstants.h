/*
 * Fixed names of the ads daily progress feature: its config key, log channel, ad place, reward
 * labels and asset paths, along with the length of a day in seconds.
 */
#pragma once

namespace Features::AdsDailyProgress::AdsDailyProgressConstants {

// Without an entry under this key the service does not activate at all.
inline constexpr char AdsDailyProgressRemoteConfigKey[] = "AdsDailyProgress";
// Same text as the config key but a separate constant, so either can change without the other.
inline constexpr char LoggerChannel[] = "AdsDailyProgress";
inline constexpr char RewardCollectReason[] = "AdsDailyProgress_reward";
// Key under which the zero-based chest index goes along with a collected reward.
inline constexpr char RewardPoint[] = "reward_point";
// Place whose ads use up the daily limit and whose rewards GetAdsRewards looks up.
inline constexpr char AdsDailyProgressPlace[] = "ads_panel_daily_progr";
inline constexpr char RewardTypeCoins[] = "Coins";
inline constexpr char RewardTypeInfinityLives[] = "InfinityLives";
inline constexpr char RewardTypeSmallCoins[] = "Small";
inline constexpr char SmallCoinsIcon[] = "SmallCoins";
inline constexpr char BigCoinsIcon[] = "BigCoins";
inline constexpr char DisplayPlaceKey[] = "DisplayPlace";
inline constexpr char LobbyIconPlaceName[] = "LobbyLeft";
inline constexpr char EventViewId[] = "AdsDailyProgress";
inline constexpr char LobbyNavigation[] = "GameLobby";
// Length of a window, and the bound that a configured reset time must stay below.
inline constexpr int SecInDay = 86400;

namespace Assets {
inline constexpr char Icon[] = "AdsDailyProgress/Prefabs/MeowCinemaIcon";
inline constexpr char Popup[] = "AdsDailyProgress/Prefabs/MeowCinema";
inline constexpr char SmallCoins[] = "AdsDailyProgress/Prefabs/AdsDailyProgressSmallCoins";
inline constexpr char BigCoins[] = "AdsDailyProgress/Prefabs/AdsDailyProgressBigCoins";
inline constexpr char CoinsContainer[] = "AdsDailyProgress/Prefabs/AdsDailyProgressCoinsContainer";
inline constexpr char LifeContainer[] = "AdsDailyProgress/Prefabs/AdsDailyProgressLifeContainer";
inline constexpr char BoosterContainer[] = "AdsDailyProgress/Prefabs/AdsDailyProgressBoosterContainer";
inline constexpr char SmallCoinsContainer[] = "AdsDailyProgress/Prefabs/AdsDailyProgressSmallCoinsContainer";
inline constexpr char SmallLifeContainer[] = "AdsDailyProgress/Prefabs/AdsDailyProgressSmallLifeContainer";
inline constexpr char SmallBoosterContainer[] = "AdsDailyProgress/Prefabs/AdsDailyProgressSmallBoosterContainer";
} // namespace Assets

} // namespace Features::AdsDailyProgress::AdsDailyProgressConstants
