#pragma once

#include "game/features/events/leagues/views/LeaguesScreenViews.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSubPopup.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyContainerView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardsPanelView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/WinPopupSubPopupAdditionalRewardsView.h"

namespace Features::Leagues {

/// The level's rewards as they were before the badges' multipliers, which put them back as they land.
void TakeMultipliersOut(const RewardsList& rewards, const MahjongGameWinPopup::AdditionalRewardsModels& models);
/// Lets the badges fly into the rewards panel: room is made for each, and each landing counts in.
void ConnectBadges(const Ref<MahjongGameWinPopup::WinPopupSubPopupAdditionalRewardsView>& badges,
    const Ref<MahjongGameWinPopup::MahjongGameWinPopupRewardsPanelView>& panel,
    const Ref<MahjongGameWinPopup::MahjongGameWinPopupFlyContainerView>& flyContainer, const Owner* owner);

/// The league's block of the win popup: the table as it was before the level, the level's rewards flying into the
/// player's row, and the row climbing to its new place. Offline the row stands aside with a hint.
class LeaguesMembersWinPopupSubPopupView
    : public Component,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopup,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupRewardsKeeper,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupAdditionalRewardsKeeper,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupFlyObjectsContainerKeeper,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupSequenceEndProcessor {
    Q_OBJECT
    /// Plays "Show" once the panel shows, and gets the triggers "Hide", "Skip", "HideRewards" and "Continue".
    FIELD(Ref<Animator>, animator, m_Animator)
    /// Hidden until what it shows first is rasterised.
    FIELD(SceneObject, panel, m_Panel)
    FIELD(Ref<MahjongGameWinPopup::MahjongGameWinPopupRewardsPanelView>, rewardsPanel, m_RewardsPanel)
    /// The first try's multiplier and the other badges, which fly into the rewards.
    FIELD(Ref<MahjongGameWinPopup::WinPopupSubPopupAdditionalRewardsView>, additionalRewards, m_AdditionalRewards)
    FIELD(Ref<LeaguesMembersScroll>, membersScroll, m_Scroll)
    FIELD(SceneObject, noInternetMain, m_NoInternetMain)
    FIELD(SceneObject, noInternetHint, m_NoInternetHint)
    FIELD(SceneObject, noInternetHintHasRewards, m_NoInternetHintHasRewards)
    /// Receives the player's row offline.
    FIELD(SceneObject, noInternetPlayersContainer, m_NoInternetPlayers)
    OPTIONAL_FIELD(float, hideTime, m_HideTime, 0.25f)
    OPTIONAL_FIELD(float, showTime, m_ShowTime, 0.6f)
    OPTIONAL_FIELD(float, rewardsFlyAnimTime, m_RewardsFlyTime, 0.5f)

public:
    void Construct(ILeaguesService& leagues, ILeaguesHistoryService& history)
    {
        m_Leagues = &leagues;
        m_History = &history;
    }

    void SetRewards(RewardsList rewards) override { m_Rewards = std::move(rewards); }
    void SetAdditionalRewards(MahjongGameWinPopup::AdditionalRewardsModels models) override
    {
        m_AdditionalRewardsModels = std::move(models);
    }
    void SetFlyObjectsContainer(Ref<MahjongGameWinPopup::MahjongGameWinPopupFlyContainerView> container) override
    {
        m_FlyContainer = std::move(container);
    }
    void SetGlobalFlyGroupGuid(std::string guid) override { m_GlobalFlyGroup = std::move(guid); }
    void ProcessSequenceEnd() override { m_Animator->SetTrigger("Continue"); }

    MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes SubPopupType() const override
    {
        return MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes::LeagueProgress;
    }
    void Init() override;
    Task<> Process() override;
    void SkipStage() override;
    Task<> Hide() override;

private:
    Task<> AnimFlyRewards();
    Task<> ShowNoInternetState();

    ILeaguesService* m_Leagues = nullptr;
    ILeaguesHistoryService* m_History = nullptr;
    RewardsList m_Rewards;
    MahjongGameWinPopup::AdditionalRewardsModels m_AdditionalRewardsModels;
    Ref<MahjongGameWinPopup::MahjongGameWinPopupFlyContainerView> m_FlyContainer;
    std::string m_GlobalFlyGroup;
    std::int64_t m_LeaguesPoints = 0;
    bool m_IsOnline = true;
    bool m_IsSkip = false;
    Tween m_OpenTween;
};

/// Plays the finished leagues' results over the win popup.
class FinishLeaguesWinPopupSubPopupView : public Component, public MahjongGameWinPopup::IMahjongGameWinPopupSubPopup {
    Q_OBJECT

public:
    void Construct(ILeaguesPopupsSystem& popups) { m_Popups = &popups; }

    MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes SubPopupType() const override
    {
        return MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes::LeaguesResult;
    }
    void Init() override {}
    Task<> Process() override;
    void SkipStage() override {}
    Task<> Hide() override;

private:
    ILeaguesPopupsSystem* m_Popups = nullptr;
    Task<> m_Display;
};

} // namespace Features::Leagues
