/*
 * Lays out the event's views as scene components: a closable base, a state base with three states,
 * the main view that switches between them, and the hosts around it. Scene references and timings
 * come from the field macros, while services come through Construct, which stores plain pointers
 * without owning them. Those pointers are null until Construct has run and are used unchecked, so
 * Construct has to come before any showing, and the services must outlive the views. Views tell
 * their hosts what happened through events rather than by calling them.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/TextLabel.h"
#include "engine/scene/tweens/Tweens.h"
#include "game/features/events/timetask/TimeTaskAnalyticsService.h"
#include "game/features/events/timetask/TimeTaskGameService.h"
#include "game/features/events/timetask/TimeTaskProviders.h"
#include "game/features/events/timetask/TimeTaskSystem.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSubPopup.h"
#include "game/features/progress/userprogress/views/UserProgressViews.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/liveops/views/LiveOpsView.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::TimeTask {

/// What the main view's three hosts share: it closes once, with a "Hide" clip.
class TimeTaskMainPopUpComponent : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(Ref<Button>, closeButton, m_CloseButton)
    OPTIONAL_FIELD(float, closeTime, m_CloseTime, 0.25f)

public:
    // Raised by Close after the object has been made inactive.
    Event<> OnClose;

    // Empty until Init has run, and still empty afterwards inside the win popup, which passes no
    // place.
    const std::string& DisplayPlace() const { return m_DisplayPlace; }
    const std::string& MainPopupPath() const { return m_MainPopupPath; }
    virtual void Init(std::string displayPlace, std::string mainPopupPath);
    // The callers here do not await it; they learn of the end through OnClose. Without an animator
    // it closes in the same call, with no wait.
    Task<> Close();
    void MakeUnInteractable();
    void MakeInteractable();

protected:
    void OnCreate() override;
    // Called from OnCreate. An override has to call this version as well, or the close button
    // stays dead.
    virtual void AddListeners();

private:
    std::string m_DisplayPlace;
    std::string m_MainPopupPath;
    // Set by the first Close and cleared by Init, so each opening can close once.
    bool m_Closed = false;
};

/// One of the main view's states; it shows by its own clip and may close at a touch.
class TimeTaskMainStateBaseView : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(float, openTime, m_OpenTime, 0.4f)
    /// The touch that closes it, where it may.
    OPTIONAL_FIELD(Ref<Button>, touch, m_Touch)
    OPTIONAL_FIELD(bool, useTouchToClose, m_UseTouchToClose, false)
    OPTIONAL_FIELD(std::vector<SceneObject>, objectsToHide, m_ObjectsToHide)

public:
    // Raised when the opening time has passed. It does not wait for the rewards, which are created
    // and faded in by a task of their own and may still be arriving.
    Event<> OnAllActivityEnded;
    // Raised by the touch, and only where m_UseTouchToClose is set and a touch button is given.
    // The state does not hide itself; the main view closes in answer.
    Event<> OnClose;

    virtual void Activate();
    // Hides at once, without a clip, so it can be called on a state that is not showing.
    void Deactivate() { Object().SetActive(false); }
    /// Has the reward views that `Activate` puts out made ahead.
    virtual void PrepareRewards() const {}

protected:
    // Names the trigger that Activate sets on the animator; without an animator it goes unused.
    virtual std::string_view AnimationShowTrigger() const = 0;
    /// Creates the reward views in the fade group, then fades it in.
    Task<> ShowRewards(SceneObject container, SceneObject fadeGroup, std::string variant);
    // Adds up how many container and icon views the rewards need in this variant and has that many
    // made ahead. The variant must be the one that Activate passes to ShowRewards, or the views
    // made ahead do not match those used.
    void PrepareRewardsOf(std::string_view variant) const;

    // Filled by Construct of the in-game and win states. The lose state leaves both this and the
    // provider null, so it must not call ShowRewards or PrepareRewardsOf.
    IRewardsSystem* m_Rewards = nullptr;
    ITimeTaskRewardsProvider* m_RewardsProvider = nullptr;

private:
    Task<> FinishOpening();

    // Kept so that the next ShowRewards can stop a fade that is still running.
    Tween m_Fade;
};

// Shown while there is no result: the level to reach, the rewards on offer and the time left.
class TimeTaskMainInGameStateView : public TimeTaskMainStateBaseView {
    Q_OBJECT
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, targetText, m_TargetText)
    FIELD(SceneObject, rewardsContainer, m_RewardsContainer)
    FIELD(SceneObject, fadeGroup, m_FadeGroup)
    FIELD(Ref<TextLabel>, countdownText, m_CountdownText)

public:
    void Construct(ITimeTaskGameService& game, ITimeTaskRewardsProvider& rewards, ITimeTaskTimersProvider& timers,
        IRewardsSystem& rewardsSystem)
    {
        m_Game = &game;
        // This and m_Rewards are members of the base, whose reward methods read them.
        m_RewardsProvider = &rewards;
        m_Timers = &timers;
        m_Rewards = &rewardsSystem;
    }

    void Activate() override;
    void PrepareRewards() const override;

private:
    std::string_view AnimationShowTrigger() const override { return "Start"; }
    Task<> KeepCounting();

    ITimeTaskGameService* m_Game = nullptr;
    ITimeTaskTimersProvider* m_Timers = nullptr;
    // True from the first Activate on, so that only one counting loop runs for this view.
    bool m_Counting = false;
};

// Shows the rewards won and deletes the stored win as it does so, which means a win is meant to be
// shown once.
class TimeTaskMainWinStateView : public TimeTaskMainStateBaseView {
    Q_OBJECT
    FIELD(SceneObject, rewardsContainer, m_RewardsContainer)
    FIELD(SceneObject, fadeGroup, m_FadeGroup)

public:
    void Construct(ITimeTaskGeneralDataProvider& data, ITimeTaskRewardsProvider& rewards, IRewardsSystem& rewardsSystem)
    {
        m_Data = &data;
        m_RewardsProvider = &rewards;
        m_Rewards = &rewardsSystem;
    }

    void Activate() override;
    void PrepareRewards() const override;

private:
    std::string_view AnimationShowTrigger() const override { return "Win"; }

    ITimeTaskGeneralDataProvider* m_Data = nullptr;
};

// Has no rewards, so it keeps the base's empty PrepareRewards. Like the win state, it deletes its
// result when shown.
class TimeTaskMainLoseStateView : public TimeTaskMainStateBaseView {
    Q_OBJECT
    FIELD(Ref<TextLabel>, countdownText, m_CountdownText)

public:
    void Construct(ITimeTaskGeneralDataProvider& data) { m_Data = &data; }

    void Activate() override;

private:
    std::string_view AnimationShowTrigger() const override { return "Lose"; }

    ITimeTaskGeneralDataProvider* m_Data = nullptr;
};

/// The game, its result or its reward: it picks the state to show, and turns to the result when the game ends.
class TimeTaskMainView : public TimeTaskMainPopUpComponent {
    Q_OBJECT
    FIELD(Ref<TimeTaskMainInGameStateView>, inGameState, m_InGameState)
    FIELD(Ref<TimeTaskMainWinStateView>, winState, m_WinState)
    FIELD(Ref<TimeTaskMainLoseStateView>, loseState, m_LoseState)

public:
    // Raised at the end of each Init, before a state is chosen, so a listener can still read the
    // result from the data.
    Event<> OnPopupOpened;
    Event<> OnPlayButtonClicked;
    // Passed on from the win and lose states only; a host that waits for it hears nothing while
    // the in-game state shows.
    Event<> OnAllActivityEnded;

    void Construct(ITimeTaskGeneralDataProvider& data) { m_Data = &data; }

    void Init(std::string displayPlace, std::string mainPopupPath) override;
    void ActivateState();
    /// Has the reward views of the state that `ActivateState` would show made ahead.
    void PrepareRewards() const;
    // Invokable so that QML can call it. The press is only passed on, and a host without Play does
    // not listen.
    Q_INVOKABLE void PlayButtonClicked() { OnPlayButtonClicked.SafeInvoke(); }

private:
    void AddListeners() override;

    ITimeTaskGeneralDataProvider* m_Data = nullptr;
};

/// The main popup, and the one before a retry.
class TimeTaskLobbyView : public Kestrel::Platform::PopupManager::PopupComponent,
                          public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<TimeTaskMainView>, mainView, m_MainView)
    /// Set in the lobby's popup, which has Play.
    OPTIONAL_FIELD(Ref<UserProgress::View::UserProgressPlayComponent>, play, m_Play)

public:
    void Construct(ITimeTaskSystem& system) { m_System = &system; }

    // Has to run before OnStart, which uses the place it stores. It also has the rewards prepared
    // while the result is still in the data.
    Task<> InitAsync(ParamMap params) override;

private:
    void OnCreate() override;
    void OnStart() override;
    // Subscribed only where m_Play is set, so it uses m_Play without a check.
    void Play();

    ITimeTaskSystem* m_System = nullptr;
    std::string m_DisplayPlace;
};

/// The popup before a retry: the same without Play.
class TimeTaskBeforeTryAgainView : public TimeTaskLobbyView {
    Q_OBJECT
};

// Counts down to the end of the game on the lobby icon. Each InitAsync starts a counting loop and
// no flag guards it, so it is to be called once for an icon.
class TimeTaskLobbyIconView : public Kestrel::Template::Features::LiveOps::Views::LiveOpsSimpleView {
    Q_OBJECT
    FIELD(Ref<TextLabel>, countdownText, m_CountdownText)

public:
    void Construct(ITimeTaskTimersProvider& timers) { m_Timers = &timers; }

    Task<> InitAsync(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr viewData) override;

private:
    Task<> KeepCounting();

    ITimeTaskTimersProvider* m_Timers = nullptr;
};

// A block of the win popup that shows the result there. Init hides the objects it replaces,
// Process shows the main view if there is still a result, and Hide plays the clip and destroys the
// block. The animator is a required field, since Hide uses it unchecked.
class TimeTaskWinPopupSubPopupView : public Component, public MahjongGameWinPopup::IMahjongGameWinPopupSubPopup {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<TimeTaskMainView>, mainView, m_MainView)
    OPTIONAL_FIELD(std::vector<SceneObject>, objectsToHide, m_ObjectsToHide)
    OPTIONAL_FIELD(float, showTime, m_ShowTime, 0.4f)
    OPTIONAL_FIELD(float, hideTime, m_HideTime, 0.25f)

public:
    void Construct(Kestrel::Platform::PopupManager::IPopupManager& popups, ITimeTaskGeneralDataProvider& data)
    {
        m_Popups = &popups;
        m_Data = &data;
    }

    MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes SubPopupType() const override
    {
        return MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes::TimeTask;
    }
    void Init() override;
    Task<> Process() override;
    // Does nothing, so a request to skip does not shorten the showing.
    void SkipStage() override {}
    Task<> Hide() override;

private:
    void OnCreate() override;

    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    ITimeTaskGeneralDataProvider* m_Data = nullptr;
};

// Reports the opening of the start popup. It listens from OnCreate, which has to come before the
// main view's Init, as that raises the event.
class TimeTaskStartViewAnalytics : public Component {
    Q_OBJECT
    FIELD(Ref<TimeTaskMainView>, mainView, m_MainView)

public:
    void Construct(ITimeTaskGeneralDataProvider& data, ITimeTaskAnalyticsService& analytics)
    {
        m_Data = &data;
        m_Analytics = &analytics;
    }

private:
    void OnCreate() override;

    ITimeTaskGeneralDataProvider* m_Data = nullptr;
    ITimeTaskAnalyticsService* m_Analytics = nullptr;
};

} // namespace Features::TimeTask
