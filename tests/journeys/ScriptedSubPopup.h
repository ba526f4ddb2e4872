#pragma once

#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSubPopup.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardedAdsView.h"
#include "support/ScriptedView.h"

namespace Testing {

namespace Win = Features::MahjongGameWinPopup;

/// A sub-popup of the win popup whose calls are the steps "<mark> <call>" of the bound Script. The test raises its
/// events. With a rewards panel it shows the rewards, and hosts the rewarded-ad offer.
class ScriptedSubPopup : public Component,
                         public Win::IMahjongGameWinPopupSubPopup,
                         public Win::IMahjongGameWinPopupSubPopupRewardsKeeper,
                         public Win::IMahjongGameWinPopupSubPopupFlyObjectsContainerKeeper,
                         public Win::IMahjongGameWinPopupSubPopupRewardedAdsKeeper,
                         public Win::IMahjongGameWinPopupSubPopupNavigationPanels,
                         public Win::IMahjongGameWinPopupSubPopupSequenceEndProcessor {
    Q_OBJECT
    FIELD(std::string, mark, m_Mark)
    OPTIONAL_FIELD(Ref<Win::MahjongGameWinPopupRewardsPanelView>, rewardsPanel, m_RewardsPanel)

public:
    // Has to run before the first Step, which dereferences the pointer. The script is not owned
    // and must outlive this component.
    void Construct(Script& script) { m_Script = &script; }

    // Process reads the rewards when its step is over, so they have to be set by then.
    void SetRewards(RewardsList rewards) override { m_Rewards = std::move(rewards); }
    void SetFlyObjectsContainer(Ref<Win::MahjongGameWinPopupFlyContainerView> container) override
    {
        m_FlyContainer = std::move(container);
    }
    void SetGlobalFlyGroupGuid(std::string) override {}
    void CreateRewardedAdsView(std::string rewardedAdsAssetName, int level, int difficulty) override;

    Win::MahjongGameWinPopupSubPopupsTypes SubPopupType() const override { return {}; }
    void Init() override {}
    Task<> Process() override;
    // The task is not awaited: the caller goes on without waiting for the script.
    void SkipStage() override { Step("skip"); }
    Task<> Hide() override;
    void ProcessSequenceEnd() override { Step("last"); }

private:
    // With the mark "a", Process waits on the step "a process".
    Task<> Step(const std::string& call) { return m_Script->Step(m_Mark + " " + call); }

    Script* m_Script = nullptr;
    RewardsList m_Rewards;
    Ref<Win::MahjongGameWinPopupFlyContainerView> m_FlyContainer;
    // Stays empty unless CreateRewardedAdsView was called; Process tests it before running the
    // offer.
    Ref<Win::MahjongGameWinPopupRewardedAdsView> m_Offer;
};

} // namespace Testing
