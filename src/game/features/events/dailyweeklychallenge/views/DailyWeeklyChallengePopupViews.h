/*
 * Declares the views of a weekly challenge: the main popup with its days and week rewards, the
 * popups before and after a level, and the interruption popup with its end view. The main popup
 * holds its day items and reward views as fields, and a day item in turn holds its looks, star
 * bar, countdown and buttons. Services arrive through Construct and are kept as raw pointers that
 * are null until then, so Construct has to come before any method that uses them. The popups take
 * their opening parameters afterwards, in InitAsync. Longer steps are Tasks, which is why several
 * views carry flags that outlast a single call.
 */
#pragma once

#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/common/rewardanimations/views/RewardAnimationContainer.h"
#include "game/features/economy/shoppopup/IShopPopupSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeInterruptionSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeTutorialSystem.h"
#include "game/features/events/dailyweeklychallenge/views/DailyWeeklyChallengeLevelViews.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopup.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionGameHand.h"
#include "game/ui/ViewTimer.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/advertising/views/AdvertisingButton.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/rewardsservice/views/RewardViews.h"

namespace Features::DailyWeeklyChallenge {

/// A day's three-step star bar in the main popup.
class DailyWeeklyChallengeGamePopupProgressView : public Component {
    Q_OBJECT
    FIELD(Ref<Picture>, progressBar, m_ProgressBar)

public:
    static constexpr float ProgressDuration = 1.0f;

    void SetStarState(int stars);
    // Both arguments are taken by value, so the Task keeps its own copy of the callback while it
    // waits. An empty std::function throws when called, so a caller with nothing to do afterwards
    // should not count on passing one.
    Task<> SetStarStateWithAnimation(int stars, std::function<void()> callback);

private:
    // A member rather than a local, so that the tween outlives the call that started it and a
    // later call can still reach it.
    Tween m_Tween;
};

/// The look of a day for one of its states.
class DailyWeeklyChallengePopupItemStateData : public Component {
    Q_OBJECT
    FIELD(DailyWeeklyChallengePopupItemState, itemState, m_ItemState)
    /// Whether the look is switched on, whether or not the popup shows yet: what is drawn ahead of its showing follows
    /// this, as its showing will.
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    DailyWeeklyChallengePopupItemState ItemState() const { return m_ItemState; }
    // Switches the look and tells listeners only about a real change. With m_IsShown starting as
    // true, a first SetActive(false) emits shownChanged, a second SetActive(false) does not, and a
    // first SetActive(true) emits nothing either.
    void SetActive(bool active)
    {
        // Runs even when the flag already has this value, because the flag starts as true without
        // asking the object; skipping the call on an equal flag could leave the object in the
        // wrong state.
        Object().SetActive(active);
        // std::exchange stores the new value and returns the old one, so the flag is already up to
        // date when the signal goes out, and a listener that reads IsShown gets the new value.
        if (std::exchange(m_IsShown, active) != active)
            emit shownChanged();
    }
    // Answers from the flag, not from the object. Switching the object directly, past SetActive,
    // would leave this value and whatever is bound to it behind.
    bool IsShown() const { return m_IsShown; }
    // Looked up on the object at each call and not kept, so a caller that needs it repeatedly does
    // better to hold on to the result.
    Ref<Animator> StateAnimator() const { return Object().Get<Animator>(); }

signals:
    void shownChanged();

private:
    // Counts as shown until the first SetActive, whatever the scene object's own state is.
    bool m_IsShown = true;
};

/// One of a day's buttons.
class DailyWeeklyChallengeItemButtonState : public Component {
    Q_OBJECT
    FIELD(DailyWeeklyChallengePopupItemButtonState, buttonState, m_ButtonState)

public:
    DailyWeeklyChallengePopupItemButtonState ButtonState() const { return m_ButtonState; }
};

// A day's set of buttons. The entries carry their own DailyWeeklyChallengePopupItemButtonState, so
// a button can be found by its state and not by its place in the list. The two animators are
// optional fields, so code that plays them has to expect them to be unset.
class DailyWeeklyChallengeItemButtons : public Component {
    Q_OBJECT
    FIELD(std::vector<Ref<DailyWeeklyChallengeItemButtonState>>, buttonsState, m_ButtonsState)
    OPTIONAL_FIELD(Ref<Animator>, startByAdButtonAnimator, m_StartByAdButtonAnimator)
    OPTIONAL_FIELD(Ref<Animator>, replayButtonAnimator, m_ReplayButtonAnimator)

public:
    void SetButton(DailyWeeklyChallengePopupItemButtonState state);
    void DeactivateAll();
};

/// Counts down to a moment, and never reports a moment that has passed already as elapsed.
class DailyWeeklyChallengeItemViewTimer : public Game::Wayfarer::UI::ViewTimer {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<TextLabel>, timerTextLeft, m_TimerTextLeft)

public:
    void SetTimer(TimeSpan time, bool start) override;
    void UpdateTimeText() override;

protected:
    // Ends the countdown together with the component, so that it does not go on ticking for a text
    // that is being taken down.
    void OnDestroy() override { StopTimer(); }
};

/// One day of the week in the main popup: its look, stars, countdown and button.
class DailyWeeklyChallengeItem : public Component {
    Q_OBJECT
    FIELD(int, dayIndex, m_DayIndex)
    FIELD(Ref<DailyWeeklyChallengeItemViewTimer>, daysUntilStart, m_DaysUntilStart)
    FIELD(Ref<DailyWeeklyChallengeGamePopupProgressView>, progressView, m_ProgressView)
    FIELD(Ref<DailyWeeklyChallengeItemButtons>, buttons, m_DailyWeeklyChallengeItemButtons)
    FIELD(std::vector<Ref<DailyWeeklyChallengePopupItemStateData>>, itemsStateData, m_ItemsStateData)
    FIELD(std::vector<Ref<DailyWeeklyChallengePopupStar>>, itemStars, m_DailyWeeklyItemStars)
    FIELD(Ref<Kestrel::Template::Advertising::AdvertisingButton>, replayAdButton, m_ReplayAdButton)
    FIELD(Ref<Kestrel::Template::Advertising::AdvertisingButton>, startAdButton, m_StartAdButton)

public:
    static constexpr float PopupOpeningTime = 0.4f;

    // Takes one reference for each of the seven service pointers below. They are borrowed: the
    // services have to outlive the item.
    void Construct(IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeSystem& system,
        IDailyWeeklyChallengeDaysService& days, IDailyWeeklyChallengeLevelsLoadService& loader,
        IDailyWeeklyChallengeCurrencyService& currency,
        Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet, SignalBus& signalBus);

    int DayIndex() const { return m_DayIndex; }
    // The callback is how a day reaches the popup around it, since the item holds no pointer to
    // that popup.
    void Init(std::function<void()> clickCallback);
    // The state picks the look, while the reason says why the popup is open. Both are also
    // parameters of CheckAnimations, so what is played can differ between two openings that show
    // the same state.
    void SetState(DailyWeeklyChallengePopupItemState state, DailyWeeklyChallengePopupReason reason);
    // A one-way switch: it starts as false, and there is no counterpart that takes the permission
    // back. The popup has a method of the same name for its days as a whole.
    void AllowEnterGameLevel() { m_AllowEnterLevel = true; }
    // Invokable by name through Qt's meta-object system, so a rename has to be carried into QML or
    // other string-based callers, where the compiler does not check it.
    Q_INVOKABLE void StartClicked();
    void SetButtonState();
    /// The tutorial's day shows its plain start button.
    void SetButtonTutorialState(const std::string& tutorialId);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    // Only leaves a mark. A Task of this item may resume after the item has been destroyed, and
    // the flag lets it notice that before it touches the scene again.
    void OnDestroy() override { m_Destroyed = true; }

private:
    Ref<DailyWeeklyChallengePopupItemStateData> StateObject(DailyWeeklyChallengePopupItemState state) const;
    // The look is passed as a Ref by value, so the Task holds its own reference across its waits
    // and does not depend on the caller's variable.
    Task<> CheckAnimations(Ref<DailyWeeklyChallengePopupItemStateData> stateObject,
        DailyWeeklyChallengePopupItemState state, DailyWeeklyChallengePopupReason reason);
    Task<> StartLoadingLevel();
    Task<> SetStarRewards();
    void AdShown(Kestrel::Platform::Advertising::AsyncAdvertisingShowResult result);
    void Block(bool active);

    // None of these pointers is owned, so nothing here may delete them.
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    IDailyWeeklyChallengeSystem* m_System = nullptr;
    IDailyWeeklyChallengeDaysService* m_Days = nullptr;
    IDailyWeeklyChallengeLevelsLoadService* m_Loader = nullptr;
    IDailyWeeklyChallengeCurrencyService* m_Currency = nullptr;
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService* m_Internet = nullptr;
    SignalBus* m_SignalBus = nullptr;
    // Lock is the value before the first SetState, so a day that has not been set up yet reads as
    // locked and not as playable.
    DailyWeeklyChallengePopupItemState m_CurrentState = DailyWeeklyChallengePopupItemState::Lock;
    // Empty until it is given; calling an empty std::function throws std::bad_function_call.
    std::function<void()> m_ClickCallback;
    bool m_AllowEnterLevel = false;
    bool m_Destroyed = false;
    // Kept on the item and not inside the Task, so a second click that comes while a load is still
    // waiting sees the same value.
    bool m_Loading = false;
};

/// The progress of a week reward: how many days qualify, and whether it can be claimed or was.
class DailyWeeklyChallengeCollectedDaysRewardPanel : public Component {
    Q_OBJECT
    FIELD(DailyWeeklyChallengeWeekRewardType, weekRewardType, m_WeekRewardType)
    FIELD(Ref<Animator>, panelAnimator, m_PanelAnimator)
    FIELD(Ref<TextLabel>, amountText, m_AmountText)

public:
    // Keeps only the address, so the service must outlive the panel. It has to come before
    // OnStart, which goes straight to SetView.
    void Construct(IDailyWeeklyChallengeWeeksService& weeks) { m_Weeks = &weeks; }
    // Public as well as called from OnStart, so the panel can be brought up to date again after
    // the week's progress has changed.
    void SetView();

protected:
    void OnStart() override { SetView(); }

private:
    IDailyWeeklyChallengeWeeksService* m_Weeks = nullptr;
};

/// The coins icon of a week reward, in three sizes.
class DailyWeeklyChallengeCoinsIconView : public Kestrel::Template::Features::RewardsService::BaseRewardIconView {
    Q_OBJECT
    FIELD(std::vector<SceneObject>, variants, m_Variants)

public:
    // The numbers follow the order: Small is 0, Average 1, Big 2. DailyWeeklyChallengeRewardView
    // keeps its coinsVariant as a plain int with a default of 1, the same number as Average, so
    // reordering or inserting a value here would shift what such numbers mean.
    enum class Variant { Small, Average, Big };

    void SetViewVariant(Variant variant);
};

/// One week reward: what it pays, and its claim button.
class DailyWeeklyChallengeRewardView : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, startSpotVariant, m_StartSpotVariant)
    FIELD(DailyWeeklyChallengeWeekRewardType, weekRewardType, m_WeekRewardType)
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<Button>, claimButton, m_ClaimButton)
    FIELD(SceneObject, coinsRewardContainer, m_CoinsRewardContainer)
    FIELD(SceneObject, rewardsContainer, m_RewardsContainer)
    OPTIONAL_FIELD(int, coinsVariant, m_CoinsVariant, 1)
    FIELD(Ref<RewardAnimations::RewardAnimationContainer>, rewardAnimationContainer, m_RewardAnimationContainer)

public:
    void Construct(IDailyWeeklyChallengeWeeksService& weeks, IRewardsSystem& rewards);

    void Init();
    // Takes the list by value, so the Task works on its own copy even if m_CurrentRewards is
    // replaced while it waits.
    Task<> SetRewardView(RewardsList rewards);
    // Gets no arguments from the button, so what it collects has to come from the view's own state
    // and its weekRewardType.
    Q_INVOKABLE void CollectClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IDailyWeeklyChallengeWeeksService* m_Weeks = nullptr;
    IRewardsSystem* m_Rewards = nullptr;
    // Remembers the rewards between the set-up of the view and a later tap on the claim button.
    RewardsList m_CurrentRewards;
};

/// The week: its seven days, its three week rewards, and the time until it restarts.
class DailyWeeklyChallengePopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                      public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<DailyWeeklyChallengeItemViewTimer>, daysUntilRestartTimer, m_DaysUntilRestartTimer)
    FIELD(Ref<DailyWeeklyChallengeItemViewTimer>, freeGameTimer, m_FreeGameTimer)
    FIELD(std::vector<Ref<DailyWeeklyChallengeItem>>, items, m_DailyWeeklyChallengeItems)
    FIELD(std::vector<Ref<DailyWeeklyChallengeRewardView>>, rewardViews, m_DailyWeeklyRewardViews)
    FIELD(SceneObject, preventClick, m_PreventClick)
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    /// The day that opened last, at which the challenge's tutorial points.
    Q_PROPERTY(int tutorialDay READ TutorialDay NOTIFY tutorialDayChanged)

public:
    // Fills the twelve service pointers below. Mind two similar names: rewardAnimations belongs to
    // m_RewardAnimations, while rewards belongs to m_RewardsSystem.
    void Construct(Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Platform::Navigator::INavigator& navigator, IDailyWeeklyChallengeService& challenge,
        IDailyWeeklyChallengeDaysService& days, IDailyWeeklyChallengeLevelsLoadService& loader,
        RewardAnimations::IRewardAnimationService& rewardAnimations,
        IDailyWeeklyChallengeGraphicsOverrideService& graphics, IDailyWeeklyChallengeCurrencyService& currency,
        IDailyWeeklyChallengeTutorialSystem& tutorial,
        Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& automaticDisplay,
        SignalBus& signalBus, IRewardsSystem& rewards);

    // The parameters come by value, so they stay readable after the Task's first wait, when the
    // caller's map may be gone.
    Task<> InitAsync(ParamMap params) override;
    void AllowEnterGameLevel();
    // Invokable from QML, unlike ClosePopupOnItemClick, which is reached from C++ only.
    Q_INVOKABLE void ClosePopupToLobby();
    // Takes and returns nothing, which is the shape of the click callback that
    // DailyWeeklyChallengeItem::Init expects.
    void ClosePopupOnItemClick();
    int TutorialDay() const { return m_TutorialDay; }

signals:
    // Has to be emitted whenever m_TutorialDay changes: a QML binding to tutorialDay reads the
    // value again only on this signal.
    void tutorialDayChanged();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetPopup();
    /// The hints of the days' stars, made as the popup shows, have their items made ahead across frames.
    Task<> PrepareStarHints();
    Task<> Show();
    // A Task, so the popup goes on opening and drawing during the wait; m_IsOpen records when that
    // time is over.
    Task<> BlockAtFirst();
    /// The challenge's screen has loaded: the popup may be closed, and its days may enter their levels.
    bool IsOnItsScreen() const;
    Task<> EnsureLevels();
    // Handles a single level and can be awaited on its own, apart from the whole set that
    // EnsureLevels covers.
    Task<> EnsureLevel(int level);

    /// Past its first second, in which it takes no tap while it opens.
    bool m_IsOpen = false;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    IDailyWeeklyChallengeDaysService* m_Days = nullptr;
    IDailyWeeklyChallengeLevelsLoadService* m_Loader = nullptr;
    RewardAnimations::IRewardAnimationService* m_RewardAnimations = nullptr;
    IDailyWeeklyChallengeGraphicsOverrideService* m_Graphics = nullptr;
    IDailyWeeklyChallengeCurrencyService* m_Currency = nullptr;
    IDailyWeeklyChallengeTutorialSystem* m_Tutorial = nullptr;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem* m_AutomaticDisplay =
        nullptr;
    SignalBus* m_SignalBus = nullptr;
    IRewardsSystem* m_RewardsSystem = nullptr;
    // Reads as Lobby until another reason is stored, so code that runs before InitAsync sees the
    // popup as opened from there.
    DailyWeeklyChallengePopupReason m_ChallengePopupReason = DailyWeeklyChallengePopupReason::Lobby;
    // Zero before a day has been chosen, so a reader of tutorialDay cannot tell from the number
    // alone that it is still unset.
    int m_TutorialDay = 0;
};

/// Before a level: how long it lasts.
class DailyWeeklyChallengeTimerPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                           public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<TextLabel>, timerValueText, m_TimerValueText)

public:
    // Must run before InitAsync if that is to ask the challenge for anything; until then the
    // pointer is null.
    void Construct(IDailyWeeklyChallengeService& challenge) { m_Challenge = &challenge; }
    Task<> InitAsync(ParamMap params) override;

private:
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
};

/// After a won level: pays the day's stars that were not paid yet, and lets them fly when closed.
class DailyWeeklyChallengeWinPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                         public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(SceneObject, coinsContainer, m_CoinsContainer)
    FIELD(SceneObject, rewardsContainer, m_RewardsContainer)
    FIELD(Ref<RewardAnimations::RewardAnimationContainer>, rewardAnimationContainer, m_RewardAnimationContainer)

public:
    // Five borrowed services. The popup manager is among them because this view closes itself once
    // its rewards have flown.
    void Construct(IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeDaysService& days,
        IRewardsSystem& rewards, Kestrel::Platform::PopupManager::IPopupManager& popups,
        IDailyWeeklyChallengeGraphicsOverrideService& graphics);

    Task<> InitAsync(ParamMap params) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Works across waits, so closing can begin while some views are still being made. That is the
    // case m_Closing covers: without it, a late view would appear in a popup that is already being
    // cleared.
    Task<> CreateViews(RewardsList rewards);
    Task<> FlyAndClose();
    // A separate step from FlyAndClose, and a Task of its own, so the clearing can be awaited
    // before anything that needs the views gone.
    Task<> DestroyViews();

    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    IDailyWeeklyChallengeDaysService* m_Days = nullptr;
    IRewardsSystem* m_RewardsSystem = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    IDailyWeeklyChallengeGraphicsOverrideService* m_Graphics = nullptr;
    RewardsList m_Rewards;
    // Keeps hold of the views that were made, so that the flight and the clearing work on the same
    // set.
    std::vector<Ref<IRewardItemViewContainer>> m_RewardItemViewContainers;
    /// Closing: a view that comes later goes at once.
    bool m_Closing = false;
};

/// The rewards of a day's stars that were reached and not paid: collected and flown, or given up for an ad that
/// plays the day again.
class DailyWeeklyChallengeInterruptionEndView : public Component {
    Q_OBJECT
    FIELD(SceneObject, rewardsContainer, m_RewardsContainer)
    FIELD(Ref<Kestrel::Template::Advertising::AdvertisingButton>, adButton, m_AdButton)
    FIELD(SceneObject, hasRewardsButtonText, m_HasRewardsButtonText)
    FIELD(SceneObject, noRewardsButtonText, m_NoRewardsButtonText)
    FIELD(Ref<RewardAnimations::RewardAnimationContainer>, rewardAnimationContainer, m_RewardAnimationContainer)
    FIELD(SceneObject, buttonsContainer, m_ButtonsContainer)

public:
    // The two ways out of this view, for its host to listen to. The view holds no popup manager,
    // so what happens to the popup around it is up to the host.
    Event<> OnAdWatched;
    Event<> OnAdIgnored;

    void Construct(
        IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeDaysService& days, IRewardsSystem& rewards);

    // Call it after Construct and before relying on HasReward, which answers false until the
    // unpaid rewards have been worked out.
    void Init();
    bool HasReward() const { return m_HasReward; }
    // Returns void because a click cannot await anything; the part that takes time belongs in the
    // private Task IgnoreAd.
    Q_INVOKABLE void ClickIgnoreAd();
    Q_INVOKABLE void ClickToCollectRewards();

protected:
    void OnDestroy() override;

private:
    Task<> CreateViews(RewardsList rewards);
    Task<> IgnoreAd();

    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    IDailyWeeklyChallengeDaysService* m_Days = nullptr;
    IRewardsSystem* m_RewardsSystem = nullptr;
    bool m_HasReward = false;
    // Stays on the view between calls, so a tap on one button can see that leaving has already
    // begun through another.
    bool m_Leaving = false;
    RewardsList m_Rewards;
    // The Refs are kept beyond CreateViews, so the views can still be reached when the rewards are
    // collected or the component is destroyed.
    std::vector<Ref<IRewardItemViewContainer>> m_RewardItemViewContainers;
};

/// A time-out, a full hand or a wish to leave: the revive, or what giving up costs.
class DailyWeeklyChallengeInterruption : public Kestrel::Platform::PopupManager::PopupComponent,
                                         public Kestrel::Platform::PopupManager::IPopupViewInitComponent,
                                         public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopup {
    Q_OBJECT
    FIELD(Ref<DailyWeeklyChallengeInterruptionEndView>, endViewPopup, m_EndViewPopup)
    FIELD(SceneObject, coinsTopPanelObject, m_CoinsTopPanelObject)
    FIELD(Ref<MahjongGameInterruptionPopup::MahjongGameInterruptionGameHand>, handObject, m_HandObject)
    FIELD(std::vector<Ref<TextLabel>>, priceLabels, m_PriceLabels)
    OPTIONAL_FIELD(std::vector<std::string>, priceLabelFormats, m_PriceLabelFormats)
    FIELD(Ref<TextLabel>, timerLabel, m_TimerLabel)
    OPTIONAL_FIELD(std::string, timerLabelFormat, m_TimerLabelFormat)
    FIELD(SceneObject, fieldProgressObject, m_FieldProgressObject)
    FIELD(Ref<TextLabel>, fieldProgressLeftText, m_FieldProgressLeftText)
    OPTIONAL_FIELD(std::string, fieldProgressTextLeftTemplate, m_FieldProgressTextLeftTemplate, "{0}%")
    FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(std::string, failOpenTrigger, m_FailOpenTrigger, "FailOpen")
    OPTIONAL_FIELD(std::string, quitOpenTrigger, m_QuitOpenTrigger, "QuitOpen")
    OPTIONAL_FIELD(std::string, timerOpenTrigger, m_TimerOpenTrigger, "TimerOpen")
    OPTIONAL_FIELD(std::string, nextViewTrigger, m_NextViewTrigger, "NextView")
    OPTIONAL_FIELD(std::string, nextNoBoostersViewTrigger, m_NextNoBoostersViewTrigger, "NextNoBoostersView")
    /// What it asks about: "time", "hand" or "quit", from as it is set up, before it shows, so that the first rasters
    /// made ahead are of the look it shows.
    Q_PROPERTY(QString variant READ Variant NOTIFY variantChanged)

public:
    // Travels as the argument of Close, so the caller names the outcome and Close alone turns it
    // into what follows.
    enum class CloseReason { OnlyClosePopup, Continue, RestartLevel, BackToMainPopup };

    // A default QString, and so empty, until the popup is set up; a binding that reads it earlier
    // must cope with a value that is none of the three.
    QString Variant() const { return m_Variant; }

    // Three of these have names that are easily mixed up: service is the challenge's interruption
    // service, interruptions is its interruption system, and mainInterruptions is the service
    // shared with the general mahjong interruption popup.
    void Construct(Kestrel::Platform::PopupManager::IPopupManager& popups, IDailyWeeklyChallengeSystem& system,
        IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeInterruptionService& service,
        IDailyWeeklyChallengeInterruptionSystem& interruptions,
        MahjongGameInterruptionPopup::IMahjongGameInterruptionService& mainInterruptions,
        ShopPopup::IShopPopupSystem& shop);

    Task<> InitAsync(ParamMap params) override;

    // This and the getters after it answer IMahjongGameInterruptionPopup, through which code can
    // read the popup without knowing its concrete class. They report stored state, so before
    // InitAsync they give only the defaults.
    std::string Reason() const override { return m_Reason; }
    // An empty optional means that no price has been set, which is different from a price of 0;
    // callers should check has_value before reading it.
    std::optional<int> ContinuePrice() const override { return m_ContinuePrice; }
    // Returns an empty string in every case: this popup reports no message.
    std::string CurrentMsg() const override { return {}; }
    std::string GameMode() const override;
    std::string UniqId() const override;
    // Returns an empty optional in every case, which is neither a yes nor a no. Callers must not
    // read it as false.
    std::optional<bool> ContinueByAds() const override { return std::nullopt; }
    // Counts from zero: the first view reports 0, and a value of 1 means the second.
    int StageNum() const override { return m_ViewIndex; }
    // Comes from the opening parameters, so it stays at the completion the popup was given and
    // does not follow the field by itself.
    int ProgressLvl() const override { return m_PopupParams.FieldCompletionPercent; }

    Q_INVOKABLE void Revive();
    Q_INVOKABLE void CloseClick();
    Q_INVOKABLE void Next();

signals:
    // Must follow each change of m_Variant, or QML bound to variant keeps drawing the earlier
    // look.
    void variantChanged();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Close(CloseReason reason);

    QString m_Variant;

    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    IDailyWeeklyChallengeSystem* m_System = nullptr;
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    IDailyWeeklyChallengeInterruptionService* m_Service = nullptr;
    IDailyWeeklyChallengeInterruptionSystem* m_Interruptions = nullptr;
    MahjongGameInterruptionPopup::IMahjongGameInterruptionService* m_MainInterruptions = nullptr;
    ShopPopup::IShopPopupSystem* m_Shop = nullptr;
    // Held by value, so the popup does not depend on the map that InitAsync received.
    DailyWeeklyChallengeInterruptionData m_PopupParams;
    std::string m_Reason;
    std::optional<int> m_ContinuePrice;
    int m_ViewIndex = 0;
    // Belongs to the popup and not to a single handler, so Revive, CloseClick and Next can all see
    // that closing has already begun.
    bool m_Closed = false;
};

/// A star of the selected day in the interruption popup.
class DailyWeeklyChallengeInterruptionPopupStar : public Component {
    Q_OBJECT
    FIELD(int, starIndex, m_StarIndex)
    FIELD(SceneObject, starObject, m_StarObject)

public:
    void Construct(IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeDaysService& days);

protected:
    // The star has no refresh method and no other lifecycle hook, so its look is settled here
    // once. Both services must be in place by then, and a star won later does not change it.
    void OnCreate() override;

private:
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    IDailyWeeklyChallengeDaysService* m_Days = nullptr;
};

/// A button whose bubble tells what it does.
class DailyWeeklyChallengeButtonHint : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(SceneObject, hint, m_Hint)
    OPTIONAL_FIELD(float, showingTime, m_ShowingTime, 2)

public:
    // Returns a Task because the bubble stays for showingTime; a caller that does not await it
    // carries on while the hint is still visible.
    Task<> ShowHint();

protected:
    void OnStart() override;
    // The button can go away while a hint is still waiting out its time, so the end of the
    // component has to be reckoned with in ShowHint too.
    void OnDestroy() override;

private:
    // Shared by all calls on this component, so a ShowHint that starts while an earlier one is
    // waiting sees the same flag.
    bool m_HintShowed = false;
};

} // namespace Features::DailyWeeklyChallenge
