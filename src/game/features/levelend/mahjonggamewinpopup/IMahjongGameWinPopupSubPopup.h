#pragma once

#include "engine/scene/SceneObject.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupModels.h"

namespace Features::MahjongGameWinPopup {

class MahjongGameWinPopupFlyContainerView;

/// The component on the root of a sub-popup. The queue moves on through its events, not when `Process` ends.
class IMahjongGameWinPopupSubPopup {
public:
    virtual ~IMahjongGameWinPopupSubPopup() = default;

    /// True waits for the player behind a navigation panel; false moves on at once.
    Event<bool> OnAllActionsEnded;
    Event<> OnClosed;

    virtual MahjongGameWinPopupSubPopupsTypes SubPopupType() const = 0;
    virtual void Init() = 0;
    virtual Task<> Process() = 0;
    /// The player touched the screen.
    virtual void SkipStage() = 0;
    virtual Task<> Hide() = 0;
};

// The same root may carry any of the next five. They are served in this order, before `Init`.

class IMahjongGameWinPopupSubPopupRewardsKeeper {
public:
    virtual ~IMahjongGameWinPopupSubPopupRewardsKeeper() = default;

    /// Copies of the level's rewards, which all sub-popups of the win share.
    virtual void SetRewards(RewardsList rewards) = 0;
};

class IMahjongGameWinPopupSubPopupAdditionalRewardsKeeper {
public:
    virtual ~IMahjongGameWinPopupSubPopupAdditionalRewardsKeeper() = default;

    virtual void SetAdditionalRewards(AdditionalRewardsModels models) = 0;
};

class IMahjongGameWinPopupSubPopupFlyObjectsContainerKeeper {
public:
    virtual ~IMahjongGameWinPopupSubPopupFlyObjectsContainerKeeper() = default;

    virtual void SetFlyObjectsContainer(Ref<MahjongGameWinPopupFlyContainerView> container) = 0;
    /// The group that carries objects from one sub-popup into the next.
    virtual void SetGlobalFlyGroupGuid(std::string guid) = 0;
};

class IMahjongGameWinPopupSubPopupRewardedAdsKeeper {
public:
    virtual ~IMahjongGameWinPopupSubPopupRewardedAdsKeeper() = default;

    /// Only after a win that comes with an offer. The asset carries a `MahjongGameWinPopupRewardedAdsView`.
    virtual void CreateRewardedAdsView(std::string rewardedAdsAssetName, int level, int difficulty) = 0;
};

/// For a sub-popup that can end the popup itself.
class IMahjongGameWinPopupSubPopupNavigationPanels {
public:
    virtual ~IMahjongGameWinPopupSubPopupNavigationPanels() = default;

    Event<> OnGoToLobbyPressed;
    Event<> OnNextLevelPressed;
};

/// Tells the main sub-popup that nothing follows it.
class IMahjongGameWinPopupSubPopupSequenceEndProcessor {
public:
    virtual ~IMahjongGameWinPopupSubPopupSequenceEndProcessor() = default;

    virtual void ProcessSequenceEnd() = 0;
};

} // namespace Features::MahjongGameWinPopup
