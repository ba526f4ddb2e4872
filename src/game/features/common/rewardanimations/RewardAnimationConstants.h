#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::RewardAnimations {

namespace RewardAnimationConstants::AnimationSpotNamings {
inline constexpr auto LevelButton = "LevelButton";
inline constexpr auto TopPanelSpot = "TopPanelSpot";
inline constexpr auto InfinityLives = "InfinityLives";
inline constexpr auto Coins = "Coins";
inline constexpr auto ApplicationPoints = "ApplicationPoints";
inline constexpr auto HpPanel = "HpPanel";
inline constexpr auto CoinsPanel = "CoinsPanel";
inline constexpr auto CoinsBuyMenu = "CoinsBuyMenu";
inline constexpr auto CoinsPanelBuyMenu = "CoinsPanelBuyMenu";
inline constexpr auto PointsPanel = "PointsPanel";
inline constexpr auto LobbyContentSpotPoint = "ContentSpotPoint";
inline constexpr auto StartSpotPointPart = "Start";
inline constexpr auto DefaultSpot = "default";
} // namespace RewardAnimationConstants::AnimationSpotNamings

namespace RewardAnimationSignals {

/// Asks every living reward animation container to fly these rewards.
struct FlyAnimation {
    RewardsList Rewards;
    /// None, one for all rewards, or one for each.
    std::vector<std::string> StartSpotPoints;
};

/// Tells the counters to count up after the delay.
struct CountAnimation {
    float Delay = 0;
};

/// False while a flight runs.
struct BoostersContainerDynamicState {
    bool State = false;
};

} // namespace RewardAnimationSignals
} // namespace Features::RewardAnimations
