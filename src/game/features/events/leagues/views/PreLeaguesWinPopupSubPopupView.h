#pragma once

#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSubPopup.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardsPanelView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/WinPopupSubPopupAdditionalRewardsView.h"
#include "game/features/progress/userprogress/IUserProgressService.h"

namespace Features::Leagues {

/// Shows a win's rewards and the way to the leagues. The win that opens them leads to the lobby.
class PreLeaguesWinPopupSubPopupView
    : public Component,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopup,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupRewardsKeeper,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupAdditionalRewardsKeeper,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupFlyObjectsContainerKeeper,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupNavigationPanels {
    Q_OBJECT
    /// Plays "Show" once the panel shows, and gets the integer "Progress" (1 to 4) and the triggers "LastStep" and
    /// "Hide".
    FIELD(Ref<Animator>, animator, m_Animator)
    /// Hidden until what it shows first is rasterised.
    FIELD(SceneObject, panel, m_Panel)
    FIELD(Ref<Picture>, slider, m_Slider)
    FIELD(Ref<TextLabel>, progressText, m_ProgressText)
    FIELD(Ref<MahjongGameWinPopup::WinPopupSubPopupAdditionalRewardsView>, additionalRewards, m_AdditionalRewards)
    FIELD(Ref<MahjongGameWinPopup::MahjongGameWinPopupRewardsPanelView>, rewardsPanel, m_RewardsPanel)
    FIELD(float, hideTime, m_HideTime)
    FIELD(float, showTime, m_ShowTime)
    FIELD(float, sliderAnimTime, m_SliderAnimTime)

public:
    using FlyContainer = Ref<MahjongGameWinPopup::MahjongGameWinPopupFlyContainerView>;

    void Construct(ILeaguesService& leagues, UserProgress::IUserProgressService& progress);

    void SetRewards(RewardsList rewards) override { m_Rewards = std::move(rewards); }
    void SetAdditionalRewards(MahjongGameWinPopup::AdditionalRewardsModels models) override;
    void SetFlyObjectsContainer(FlyContainer container) override { m_FlyContainer = std::move(container); }
    void SetGlobalFlyGroupGuid(std::string) override {}

    MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes SubPopupType() const override;
    void Init() override;
    Task<> Process() override;
    void SkipStage() override;
    Task<> Hide() override;

private:
    void AnimateDoor();
    float ShareOf(int completedLevels) const;
    void ShowProgressText(int completedLevels);

    ILeaguesService* m_Leagues = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
    RewardsList m_Rewards;
    MahjongGameWinPopup::AdditionalRewardsModels m_AdditionalRewardsModels;
    FlyContainer m_FlyContainer;

    // Numbers of completed levels: that opens the leagues, before this win, and after it.
    int m_OpenLevel = 0;
    int m_PrevLevel = 0;
    int m_LastLevel = 0;
    Tween m_OpenTween;
    bool m_IsSkip = false;
};

} // namespace Features::Leagues
