#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/TextLabel.h"
#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/textwithicons/ITextWithIconsSystem.h"
#include "game/features/events/dailytasks/DailyTasksSystem.h"
#include "game/features/events/dailytasks/IDailyTasksService.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSubPopup.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyContainerView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyObjectView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardedAdsView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardsPanelView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/WinPopupSubPopupAdditionalRewardsView.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/platform/spotsystem/ISpotSystem.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::DailyTasks {

/// The count of the day's completed tasks, on the lobby and on the board; it opens the popup.
class DailyTasksButtonView : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(Ref<TextLabel>, progressText, m_ProgressText)
    FIELD(SceneObject, completeIcon, m_CompleteIcon)
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(bool, showLevelButton, m_ShowLevelButton, false)

public:
    void Construct(IDailyTasksSystem& system, IDailyTasksService& service,
        Kestrel::Platform::PopupManager::IPopupManager& popups, Levels::ILevelsService& levels)
    {
        m_System = &system;
        m_Service = &service;
        m_Popups = &popups;
        m_Levels = &levels;
    }

private:
    void OnStart() override;
    void UpdateView();
    void Show(int done, int all);
    Task<> ProgressMade(DailyTaskType type);
    Task<> TaskPreCompleted();

    IDailyTasksSystem* m_System = nullptr;
    IDailyTasksService* m_Service = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Levels::ILevelsService* m_Levels = nullptr;
};

/// One task: its description, its two bars and its rewards. The win block animates and claims it.
class DailyTasksPopupItemView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, description, m_Description)
    FIELD(Ref<TextLabel>, progressText, m_ProgressText)
    /// Bars with a `value` from 0 to 1: the committed amount, and with the level's progress.
    FIELD(SceneObject, progressMainSlider, m_ProgressMainSlider)
    FIELD(SceneObject, progressTempSlider, m_ProgressTempSlider)
    FIELD(SceneObject, rewardPanel, m_RewardPanel)
    FIELD(SceneObject, rewardIcon, m_RewardIcon)
    FIELD(SceneObject, doneIcon, m_DoneIcon)
    FIELD(SceneObject, rewardsContainer, m_RewardsContainer)
    OPTIONAL_FIELD(float, addProgressAnimTime, m_AddProgressAnimTime, 0.6f)

public:
    void Construct(IRewardsSystem& rewards, TextWithIcons::ITextWithIconsSystem& texts)
    {
        m_Rewards = &rewards;
        m_Texts = &texts;
    }

    void Init(DailyTaskPtr model, std::string rewardVariant);
    const DailyTaskPtr& Model() const { return m_Model; }
    const std::vector<Ref<IRewardItemViewContainer>>& RewardContainers() const { return m_RewardContainers; }
    void ShowActualState();
    void ShowPreClaimState();
    void UpdateRewardsView();
    bool HasProgress() const;
    Task<> AnimProgress();
    bool TryClaim() { return m_Model->TryClaim(); }
    void Skip(bool isSkip);

private:
    Task<> SetRewards(std::string rewardVariant);
    void UpdateTexts();
    void SetMain(double value);
    void SetTemp(double value);
    bool IsStreak() const { return m_Model->Type() == DailyTaskType::PassXLevelsWithoutDefeats; }

    IRewardsSystem* m_Rewards = nullptr;
    TextWithIcons::ITextWithIconsSystem* m_Texts = nullptr;
    DailyTaskPtr m_Model;
    std::vector<Ref<IRewardItemViewContainer>> m_RewardContainers;
    Tween m_Tweener;
    bool m_IsSkip = false;
};

/// The popup's own level button: where the screen's level button is, it starts the next level and closes the popup.
class DailyTasksGeneralPopupViewLevelButton : public Component {
    Q_OBJECT
    FIELD(std::string, levelButtonSpotName, m_LevelButtonSpotName)
    FIELD(SceneObject, levelButtonHolder, m_LevelButtonHolder)
    FIELD(Ref<Animator>, levelButtonAnimator, m_LevelButtonAnimator)
    FIELD(Ref<Kestrel::Platform::PopupManager::PopupComponent>, popupViewHolder, m_PopupViewHolder)

public:
    void Construct(
        Kestrel::Platform::SpotSystem::ISpotSystem& spots, Kestrel::Platform::Navigator::INavigator& navigator)
    {
        m_Spots = &spots;
        m_Navigator = &navigator;
    }

    void SetLevelButtonVisible();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void FireAnimation();

    Kestrel::Platform::SpotSystem::ISpotSystem* m_Spots = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    bool m_IsButtonVisible = false;
    bool m_IsAnimationTriggerScheduled = false;
    bool m_IsSubscribed = false;
};

/// The day's tasks and the time to the next set.
class DailyTasksGeneralPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                   public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(SceneTemplate, dailyTasksPopupItemViewPrefab, m_ItemTemplate)
    FIELD(SceneObject, dailyTasksPopupItemViewContainer, m_ItemContainer)
    FIELD(Ref<TextLabel>, timerText, m_TimerText)
    OPTIONAL_FIELD(Ref<DailyTasksGeneralPopupViewLevelButton>, levelButton, m_LevelButton)

public:
    void Construct(IDailyTasksService& service, Container& container)
    {
        m_Service = &service;
        m_Container = &container;
    }

    Task<> InitAsync(ParamMap params) override;

private:
    void OnStart() override;
    void BuildRows();
    void ShowTime(double seconds);

    IDailyTasksService* m_Service = nullptr;
    Container* m_Container = nullptr;
    std::vector<SceneObject> m_Rows;
};

/// A stage of the carried rewards panel's flight, in its `afterAdded` and its `beforeFly` stages: once handed on, the
/// panel waits for a later block to take it; when none does in time, it fades away rather than cover what follows.
class DailyTasksCarriedRewardsPanel : public MahjongGameWinPopup::MahjongGameWinPopupFlyObjectComponentBaseView {
    Q_OBJECT
    OPTIONAL_FIELD(float, holdTime, m_HoldTime, 1.5f)
    OPTIONAL_FIELD(float, fadeTime, m_FadeTime, 0.25f)

public:
    Task<> Process(SceneObject flyContainer, SceneObject root) override;

private:
    Task<> Hold(SceneObject root);

    bool m_IsCarried = false;
    bool m_IsTaken = false;
    Tween m_Fade;
};

/// The daily tasks' block of the win popup: the level's rewards, then each task's bar, and the claim of those the win
/// completed; last, maybe, the rewarded-ad offer.
class DailyTasksWinPopupSubPopupView
    : public Component,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopup,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupRewardsKeeper,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupAdditionalRewardsKeeper,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupFlyObjectsContainerKeeper,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupRewardedAdsKeeper {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<MahjongGameWinPopup::WinPopupSubPopupAdditionalRewardsView>, additionalRewardsPanel, m_AdditionalRewards)
    FIELD(Ref<MahjongGameWinPopup::MahjongGameWinPopupRewardsPanelView>, rewardsPanel, m_RewardsPanel)
    /// The rewards panel as something the sequence's shared fly group carries on to the next block.
    OPTIONAL_FIELD(
        Ref<MahjongGameWinPopup::MahjongGameWinPopupFlyObjectContainerView>, rewardsPanelFlyObj, m_RewardsPanelFlyObj)
    FIELD(SceneObject, dailyTasksContainer, m_TasksBlock)
    FIELD(SceneObject, dailyTasksPopupItemViewContainer, m_ItemContainer)
    FIELD(SceneTemplate, dailyTasksPopupItemViewPrefab, m_ItemTemplate)
    FIELD(SceneObject, additionalViewParent, m_AdditionalViewParent)
    OPTIONAL_FIELD(float, showTime, m_ShowTime, 0.5f)
    OPTIONAL_FIELD(float, hideTime, m_HideTime, 0.25f)
    OPTIONAL_FIELD(float, dailyTasksRewardsFlyAnimTime, m_FlyAnimTime, 0.5f)
    OPTIONAL_FIELD(float, additionalViewSwitchAnimTime, m_SwitchAnimTime, 0.3f)

public:
    using FlyContainer = Ref<MahjongGameWinPopup::MahjongGameWinPopupFlyContainerView>;

    void Construct(Container& container, IDailyTasksService& service)
    {
        m_Container = &container;
        m_Service = &service;
    }

    void SetRewards(RewardsList rewards) override { m_Rewards = std::move(rewards); }
    void SetAdditionalRewards(MahjongGameWinPopup::AdditionalRewardsModels models) override
    {
        m_AdditionalRewardsModels = std::move(models);
    }
    void SetFlyObjectsContainer(FlyContainer container) override { m_FlyContainer = std::move(container); }
    void SetGlobalFlyGroupGuid(std::string guid) override { m_GlobalFlyGroupGuid = std::move(guid); }
    void CreateRewardedAdsView(std::string rewardedAdsAssetName, int level, int difficulty) override;

    MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes SubPopupType() const override
    {
        return MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes::DailyTasks;
    }
    void Init() override;
    Task<> Process() override;
    void SkipStage() override;
    Task<> Hide() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> MakeRows();
    Task<> MakeRoomFor(RewardPtr reward);
    Task<> ClaimFlight(Ref<DailyTasksPopupItemView> item);
    Task<> SwitchView(bool toAdditional);
    Task<> LoadAdsView(std::string assetName, int level, int difficulty);

    Container* m_Container = nullptr;
    IDailyTasksService* m_Service = nullptr;
    RewardsList m_Rewards;
    MahjongGameWinPopup::AdditionalRewardsModels m_AdditionalRewardsModels;
    FlyContainer m_FlyContainer;
    std::string m_GlobalFlyGroupGuid;
    Ref<MahjongGameWinPopup::MahjongGameWinPopupRewardedAdsView> m_AdsView;
    std::vector<Ref<DailyTasksPopupItemView>> m_Items;
    /// A frame drawn in less is one between the cheering cat's poses, where a row's making passes unseen.
    static constexpr double LightFrameDrawMilliseconds = 4;

    /// The task rows, made out of sight while the cat cheers.
    Task<> m_RowsMade;
    bool m_IsProcessing = false;
    Tween m_OpenTweener;
    Tween m_TasksFade;
    Tween m_AdsFade;
    bool m_IsSkip = false;
};

} // namespace Features::DailyTasks
