#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/events/coinsrush/CoinsRushAnalytics.h"
#include "game/features/events/coinsrush/CoinsRushPresenters.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSubPopup.h"
#include "game/features/progress/userprogress/views/UserProgressViews.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/liveops/views/LiveOpsView.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Features::CoinsRush {

using Kestrel::Platform::Localization::LocalizationTextView;

/// One face: a picture on the colour of its theme.
class CoinsRushMemberView : public Component {
    Q_OBJECT
    FIELD(Ref<Picture>, icon, m_Icon)
    OPTIONAL_FIELD(std::vector<Ref<Picture>>, themes, m_Themes)

public:
    void CreateMember(const CoinsRushFace& face);
};

/// What the three panels share: a close button, a hide clip, and an interactability that nests.
class CoinsRushMainPopUpComponent : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    OPTIONAL_FIELD(float, closeTime, m_CloseTime, 0.25f)

public:
    Event<> OnClose;

    /// None in the win popup.
    const std::optional<std::string>& DisplayPlace() const { return m_DisplayPlace; }
    bool Destroyed() const { return m_Destroyed; }
    virtual void Init(std::optional<std::string> displayPlace);
    virtual void MakeUnInteractable();
    /// True once every `MakeUnInteractable` has been matched.
    virtual bool TryMakeInteractable();
    Task<> Close();

protected:
    virtual void AddListeners();
    virtual void RemoveListeners();
    virtual Task<> CloseAwaiter() { return {}; }
    void OnDestroy() override;
    virtual void PanelDestroyed() {}
    Animator* PanelAnimator() const { return m_Animator ? m_Animator.Get() : nullptr; }
    const Ref<Button>& CloseButton() const { return m_CloseButton; }

private:
    std::optional<std::string> m_DisplayPlace;
    bool m_Destroyed = false;
    bool m_IsClosing = false;
    int m_UnInteractableCount = 0;
};

/// A face of the ring, still in the field or eliminated.
class CoinsRushProgressViewMemberItem : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(int, memberId, m_MemberId, 0)
    FIELD(Ref<CoinsRushMemberView>, winMember, m_WinMember)
    FIELD(Ref<CoinsRushMemberView>, loseMember, m_LoseMember)

public:
    int Id() const { return m_MemberId; }
    void CreateMembers(const CoinsRushFace& face);
    void ShowWin();
    void ShowLose();
    void Hide();
};

/// "{0}/{1}" of the players still in; counts down to a new field.
class CoinsRushProgressViewPlayersCountView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, playersText, m_PlayersText)
    OPTIONAL_FIELD(float, preActivationTime, m_PreActivationTime, 0.4f)
    OPTIONAL_FIELD(float, animationUpdateTimeSec, m_AnimationUpdateTimeSec, 0.1f)
    OPTIONAL_FIELD(float, animationTimeSec, m_AnimationTimeSec, 1.0f)

public:
    void Init(int maxPlayersCount) { m_MaxPlayersCount = maxPlayersCount; }
    void ShowInfo(int playersCount);
    Task<> ShowInfoWithAnimation(int previousPlayersCount, int currentPlayersCount);

private:
    int m_MaxPlayersCount = 0;
};

/// Lets the panel carry on when its tutorial ends.
class CoinsRushProgressViewTutorialSystemObserver final
    : public Kestrel::Template::Features::Tutorial::ITutorialSystemObserver {
public:
    explicit CoinsRushProgressViewTutorialSystemObserver(std::function<void()> ended)
        : m_TutorialEndedAction(std::move(ended))
    {
    }

    Task<> TutorialFinished(Kestrel::Template::Features::Tutorial::TutorialLevelPtr,
        Kestrel::Template::Features::Tutorial::ITutorialSystemView*) override;
    void TutorialTerminated(Kestrel::Template::Features::Tutorial::TutorialLevelPtr,
        Kestrel::Template::Features::Tutorial::TutorialStagePtr,
        Kestrel::Template::Features::Tutorial::ITutorialSystemView*) override;

private:
    std::function<void()> m_TutorialEndedAction;
};

/// One run: the pot, the steps, the time, the field and the faces; it replays what changed since it last looked.
class CoinsRushProgressView : public CoinsRushMainPopUpComponent {
    Q_OBJECT
    OPTIONAL_FIELD(float, animationDelayTime, m_AnimationDelayTime, 1.2f)
    OPTIONAL_FIELD(float, animationWinDelayTime, m_AnimationWinDelayTime, 1.6f)
    FIELD(Ref<Button>, continueButton, m_ContinueButton)
    FIELD(Ref<Button>, infoButton, m_InfoButton)
    FIELD(Ref<TextLabel>, prizeText, m_PrizeText)
    FIELD(Ref<TextLabel>, timeText, m_TimeText)
    FIELD(Ref<TextLabel>, stepsText, m_StepsText)
    FIELD(SceneObject, lastChance, m_LastChance)
    FIELD(SceneObject, timerBackground, m_TimerBackground)
    FIELD(std::vector<float>, timerBackgroundSize, m_TimerBackgroundSize)
    FIELD(Ref<CoinsRushProgressViewPlayersCountView>, playersView, m_PlayersView)
    FIELD(Ref<LocalizationTextView>, beatNLevelsText, m_BeatNLevelsText)
    FIELD(Ref<LocalizationTextView>, beatNLevelText, m_BeatNLevelText)
    FIELD(SceneObject, tapToStart, m_TapToStart)
    FIELD(SceneObject, letsStartHint, m_LetsStartHint)
    FIELD(Ref<CoinsRushProgressViewMemberItem>, userIcons, m_UserIcons)
    FIELD(std::vector<Ref<CoinsRushProgressViewMemberItem>>, opponentsIcons, m_OpponentsIcons)
    /// How many faces stay after the level of each step: steps and counts, pairwise.
    FIELD(std::vector<int>, opponentsSteps, m_OpponentsSteps)
    FIELD(std::vector<int>, opponentsCounts, m_OpponentsCounts)

public:
    Event<bool> OnAllActivityEnded;
    Event<> OnPlayButtonClicked;

    void Construct(Container& container, Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials, CoinsRushTimersProvider& timers);

    void Init(std::optional<std::string> displayPlace) override;
    void MakeUnInteractable() override;
    bool TryMakeInteractable() override;
    Q_INVOKABLE void PlayButtonClicked() { OnPlayButtonClicked.SafeInvoke(); }
    /// A run's final win that this panel replays and has not yet handed to the well-done panel, which shares the pot
    /// and marks the win seen with it: until then the win stays unseen, so that a panel gone before it (the game
    /// closed, say) leaves it to be replayed and shared at the next opening.
    bool HoldsUnsharedWin() const { return m_HoldsUnsharedWin; }

private:
    void AddListeners() override;
    void RemoveListeners() override;
    Task<> CloseAwaiter() override;
    void PanelDestroyed() override;
    void ShowTimer();
    Task<> KeepCounting();
    void SetupView(int step);
    void ShowIdleFaces();
    void PlayIdleAnimation();
    void EliminateOpponents();
    Task<> ShowAnimationFromSnapshots();
    void OpenInfo();

    Kestrel::Platform::PopupManager::IPopupManager* m_PopupManager = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_TutorialSystem = nullptr;
    CoinsRushTimersProvider* m_TimersProvider = nullptr;
    std::shared_ptr<CoinsRushProgressViewPresenter> m_Presenter;
    std::unique_ptr<CoinsRushProgressViewTutorialSystemObserver> m_TutorialSystemObserver;
    bool m_IsStartView = false;
    bool m_IsTimerRunning = false;
    bool m_HoldsUnsharedWin = false;
};

/// The invitation: the pot, the run's time and a search for opponents.
class CoinsRushStartView : public CoinsRushMainPopUpComponent {
    Q_OBJECT
    FIELD(Ref<TextLabel>, rewardText, m_RewardText)
    FIELD(Ref<TextLabel>, timerText, m_TimerText)
    FIELD(Ref<TextLabel>, searchText, m_SearchText)
    FIELD(Ref<Button>, startButton, m_StartButton)
    FIELD(Ref<Button>, tabToContinueButton, m_TabToContinueButton)
    FIELD(Ref<CoinsRushMemberView>, userView, m_UserView)
    FIELD(std::vector<Ref<CoinsRushMemberView>>, memberViews, m_MemberViews)

public:
    static constexpr float SearchTime = 3.5f;
    static constexpr float SearchDelayTime = 0.5f;

    Event<> OnContinue;
    Event<> OnPopupOpened;

    void Construct(Container& container, CoinsRushTimersProvider& timers);

    const std::optional<std::string>& StartDisplayPlace() const { return DisplayPlace(); }
    void Init(std::optional<std::string> displayPlace) override;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    Task<> Search();
    void Continue();

    CoinsRushTimersProvider* m_TimerProvider = nullptr;
    std::shared_ptr<CoinsRushStartViewPresenter> m_CoinsRushStartViewPresenter;
    bool m_IsDeclined = false;
};

/// After a won run: pays the share and shows who shared it.
class CoinsRushWellDoneView : public CoinsRushMainPopUpComponent {
    Q_OBJECT
    FIELD(Ref<TextLabel>, mainPrizeText, m_MainPrizeText)
    FIELD(Ref<TextLabel>, yourPrizeText, m_YourPrizeText)
    FIELD(Ref<LocalizationTextView>, sharingRewardText, m_SharingRewardText)
    FIELD(Ref<CoinsRushMemberView>, userView, m_UserView)
    /// Each under a parent of its own, which hides it.
    FIELD(std::vector<Ref<CoinsRushMemberView>>, memberViews, m_MemberViews)

public:
    void Construct(Container& container);

    void Init(std::optional<std::string> displayPlace) override;

private:
    void PanelDestroyed() override;
    void ShowFaces(int count);

    std::shared_ptr<CoinsRushWellDoneViewPresenter> m_Presenter;
    bool m_IsShown = false;
};

/// Chains the start, progress and well-done panels in a popup.
class CoinsRushPanelsHost : public Kestrel::Platform::PopupManager::PopupComponent,
                            public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<CoinsRushStartView>, startView, m_StartView)
    FIELD(Ref<CoinsRushProgressView>, coinsRushProgressView, m_CoinsRushProgressView)
    FIELD(Ref<CoinsRushWellDoneView>, wellDoneView, m_WellDoneView)
    /// Set in the lobby's popup, which has Play.
    OPTIONAL_FIELD(Ref<UserProgress::View::UserProgressPlayComponent>, progressPlayComponent, m_ProgressPlayComponent)

public:
    void Construct(Container& container, ICoinsRushSystem& system);

    Task<> InitAsync(ParamMap params) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ShowProgress();
    void PanelClosed();
    void Play();

    std::shared_ptr<CoinsRushMainViewPresenter> m_Presenter;
    ICoinsRushSystem* m_CoinsRushSystem = nullptr;
    std::string m_DisplayPlace;
};

/// The lobby's popup: the start panel, or the run.
class CoinsRushMainView : public CoinsRushPanelsHost {
    Q_OBJECT
};

/// Before a retry, or on entering the lobby with news: the run's progress, and the well-done panel after a final win.
class CoinsRushBeforeTryAgainView : public CoinsRushPanelsHost {
    Q_OBJECT
};

class CoinsRushCooldownView : public Kestrel::Platform::PopupManager::PopupComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(Ref<TextLabel>, timerText, m_TimerText)

public:
    void Construct(CoinsRushTimersProvider& timers) { m_TimersProvider = &timers; }

private:
    void OnStart() override;
    Task<> KeepCounting();

    CoinsRushTimersProvider* m_TimersProvider = nullptr;
};

class CoinsRushInfoView : public Kestrel::Platform::PopupManager::PopupComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(Ref<LocalizationTextView>, playerInfo, m_PlayerInfo)
    FIELD(Ref<TextLabel>, coinsWinAmount, m_CoinsWinAmount)
    FIELD(Ref<LocalizationTextView>, coinsWinAmountPool, m_CoinsWinAmountPool)

public:
    void Construct(Container& container);

private:
    void OnStart() override;

    std::shared_ptr<CoinsRushInfoViewPresenter> m_Presenter;
};

/// The lobby's icon: ready, resting or a run's progress with its time.
class CoinsRushIconView : public Kestrel::Template::Features::LiveOps::Views::LiveOpsSimpleView {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(std::vector<SceneObject>, readyToLaunchViews, m_ReadyToLaunchViews)
    FIELD(std::vector<SceneObject>, cooldownViews, m_CooldownViews)
    FIELD(std::vector<SceneObject>, progressViews, m_ProgressViews)
    // These are in their states, which may be made only as they are first shown: none until then.
    OPTIONAL_FIELD(Ref<TextLabel>, cooldownTimer, m_CooldownTimer)
    OPTIONAL_FIELD(Ref<TextLabel>, eventTimer, m_EventTimer)
    OPTIONAL_FIELD(Ref<TextLabel>, progressText, m_ProgressText)
    OPTIONAL_FIELD(Ref<Picture>, progressImage, m_ProgressImage)
    FIELD(SceneObject, lastChance, m_LastChance)

public:
    void Construct(Container& container, CoinsRushTimersProvider& timers);

    Task<> InitAsync(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr viewData) override;

private:
    void UpdateView();
    void WriteTimes();
    Task<> KeepCounting();

    CoinsRushTimersProvider* m_TimerProvider = nullptr;
    std::shared_ptr<CoinsRushIconViewPresenter> m_Presenter;
    // What the last beat wrote, for a timer that is made after it.
    std::string m_CooldownTime;
    std::string m_EventTime;
};

/// The coins rush's part of the win popup.
class CoinsRushMainWinPopupSubPopupView : public Component,
                                          public MahjongGameWinPopup::IMahjongGameWinPopupSubPopup,
                                          public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupNavigationPanels {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<CoinsRushStartView>, startView, m_StartView)
    FIELD(Ref<CoinsRushProgressView>, coinsRushProgressView, m_CoinsRushProgressView)
    FIELD(Ref<CoinsRushWellDoneView>, wellDoneView, m_WellDoneView)
    OPTIONAL_FIELD(std::vector<SceneObject>, objectToHide, m_ObjectToHide)
    OPTIONAL_FIELD(float, showTime, m_ShowTime, 0.6f)
    OPTIONAL_FIELD(float, hideTime, m_HideTime, 0.25f)

public:
    void Construct(Container& container);

    MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes SubPopupType() const override
    {
        return MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes::Event;
    }
    void Init() override;
    Task<> Process() override;
    void SkipStage() override {}
    Task<> Hide() override;

private:
    void OnDestroy() override;
    void ShowProgress();
    void PanelClosed();

    std::shared_ptr<CoinsRushMainViewPresenter> m_Presenter;
};

/// Reports the start panel's opening.
class CoinsRushStartViewAnalytics : public Component {
    Q_OBJECT
    FIELD(Ref<CoinsRushStartView>, coinsRushStartView, m_CoinsRushStartView)

public:
    void Construct(CoinsRushAnalyticsDataModelsProvider& analytics) { m_AnalyticsDataModelsProvider = &analytics; }

private:
    void OnCreate() override;

    CoinsRushAnalyticsDataModelsProvider* m_AnalyticsDataModelsProvider = nullptr;
};

/// The interruption popup's row: the step of the run that giving up would lose.
class MahjongGameInterruptionCoinsRushView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, progressText, m_ProgressText)

public:
    void Construct(Container& container);

private:
    void OnStart() override;

    std::shared_ptr<CoinsRushIconViewPresenter> m_Presenter;
};

} // namespace Features::CoinsRush
