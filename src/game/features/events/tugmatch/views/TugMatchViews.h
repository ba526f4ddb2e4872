/*
 * Declares the views of the tug match event: three pages (start, progress and table) on a common
 * base, the figures, cells and result panels that they are built from, and the popups and lobby
 * icon around them. Services come in through Construct as references and are kept as raw pointers
 * that own nothing and are null until then, so Construct has to run before whatever reads them,
 * and the services have to outlive the views. TugMatchPagesHost gives the main popup and the win
 * popup's block one way of choosing between the pages. The pages report back through events such
 * as OnClose and OnContinueClicked.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "engine/scene/tweens/BezierPath.h"
#include "engine/scene/tweens/Tweens.h"
#include "game/features/common/gametutorial/views/GameTutorialComponentView.h"
#include "game/features/events/tugmatch/TugMatchAnalytics.h"
#include "game/features/events/tugmatch/TugMatchGameService.h"
#include "game/features/events/tugmatch/TugMatchSystem.h"
#include "game/features/events/tugmatch/TugMatchTutorial.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSubPopup.h"
#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "game/features/progress/userprogress/views/UserProgressViews.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/liveops/views/LiveOpsView.h"

namespace Features::TugMatch {

using Kestrel::Template::Features::InternetConnection::IInternetConnectionService;

/// What the three pages share: opened by their host with a place and the popup they live in, closed once with a
/// "Hide" clip, and then `OnClose`.
class TugMatchMainPopUpComponent : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(Ref<Button>, closeButton, m_CloseButton)
    OPTIONAL_FIELD(float, closeTime, m_CloseTime, 0.25f)

public:
    // Carries no payload, so a listener that serves several pages has to bind for itself which of
    // them closed.
    Event<> OnClose;

    /// None inside the win popup.
    const std::optional<std::string>& DisplayPlace() const { return m_DisplayPlace; }
    // Like DisplayPlace, this hands out a reference to a member. Copy the value if it has to
    // outlast the component or a later Init.
    const std::string& MainPopupPath() const { return m_MainPopupPath; }
    // The start and progress pages override this, while the table page is opened through
    // InitTable. An override has to call the base version: m_AlreadyClosed is private, so a
    // subclass cannot reset it, and a reopened page could not be closed again.
    virtual void Init(std::optional<std::string> displayPlace, std::string mainPopupPath);
    /// A second close before the next `Init` does nothing.
    Task<> Close();
    // The progress page overrides this and MakeInteractable, as it has info, table and play
    // buttons besides the base's close button. Use the two as a pair, or the page stays dead to
    // touch.
    virtual void MakeUnInteractable();
    virtual void MakeInteractable();

protected:
    // Null where the page has no close button, since that field is optional, so test the result
    // before using it.
    Ref<Button> CloseButtonOrNone() const { return m_CloseButton; }
    // The virtual call sits here and not in a constructor, where it would not reach a subclass's
    // override. A subclass with its own OnCreate, such as the table page, replaces this body and
    // has to call it to keep the listeners.
    void OnCreate() override { AddListeners(); }
    // The start and progress pages extend this. What the base attaches is lost if an override does
    // not call it.
    virtual void AddListeners();
    /// Awaited before the hide clip.
    virtual Task<> CloseAwaiter() { return {}; }
    void SetTrigger(std::string_view trigger) const
    {
        // The animator is optional. Without one the trigger is dropped silently and the caller
        // goes on, so no logic may depend on a clip having played.
        if (m_Animator)
            m_Animator->SetTrigger(trigger);
    }

private:
    std::optional<std::string> m_DisplayPlace;
    std::string m_MainPopupPath;
    bool m_AlreadyClosed = false;
};

/// Ready to start, cooling down, or offline; shows the rewards of every stage.
class TugMatchStartView : public TugMatchMainPopUpComponent {
    Q_OBJECT
    FIELD(Ref<Button>, startButton, m_StartButton)
    FIELD(std::vector<SceneObject>, readyPage, m_ReadyPage)
    FIELD(Ref<TextLabel>, cooldownTimerText, m_CooldownTimerText)
    FIELD(std::vector<SceneObject>, cooldownPage, m_CooldownPage)
    FIELD(std::vector<SceneObject>, offlinePage, m_OfflinePage)
    FIELD(SceneObject, rewardsFadeGroup, m_RewardsFadeGroup)
    OPTIONAL_FIELD(std::vector<std::string>, topContainerRewards, m_TopContainerRewards)
    FIELD(SceneObject, rewardsTopContainer, m_RewardsTopContainer)
    FIELD(SceneObject, rewardsBottomContainer, m_RewardsBottomContainer)

public:
    Event<> OnPopupOpened;
    Event<> OnStartClicked;

    void Construct(ITugMatchService& service, ITugMatchGeneralDataProvider& data, ITugMatchTimersProvider& timers,
        ITugMatchRewardsProvider& rewards, IInternetConnectionService& internet, IRewardsSystem& rewardsSystem)
    {
        m_Service = &service;
        m_Data = &data;
        m_Timers = &timers;
        m_RewardsProvider = &rewards;
        m_Internet = &internet;
        m_Rewards = &rewardsSystem;
    }

    // Returns the same value as DisplayPlace under a second name, so it too is none inside the win
    // popup.
    const std::optional<std::string>& StartDisplayPlace() const { return DisplayPlace(); }
    void Init(std::optional<std::string> displayPlace, std::string mainPopupPath) override;

private:
    void AddListeners() override;
    // Not the same as TugMatchPagesHost::ChoosePage, which works on whole pages. This one stays
    // within the start page and its ready, cooldown and offline groups of objects.
    void ChoosePage();
    // Gives back a task, so a caller that does not await it may carry on before the rewards are in
    // place.
    Task<> FillRewards();
    Task<> KeepCounting();
    void Start();

    ITugMatchService* m_Service = nullptr;
    ITugMatchGeneralDataProvider* m_Data = nullptr;
    ITugMatchTimersProvider* m_Timers = nullptr;
    // Easily confused with m_Rewards below: this one is the event's own provider of rewards, the
    // other is the rewards system. The progress and rewards views use the same two names.
    ITugMatchRewardsProvider* m_RewardsProvider = nullptr;
    IInternetConnectionService* m_Internet = nullptr;
    IRewardsSystem* m_Rewards = nullptr;
    // Starts as false, so the page counts as offline until this is set.
    bool m_IsOnline = false;
    bool m_Declined = false;
    bool m_Counting = false;
    // Held as a member so that the fade can still be reached after the call that started it has
    // returned.
    Tween m_Fade;
};

/// A face on its colour, tinted with a theme.
class TugMatchParticipantView : public Component {
    Q_OBJECT
    FIELD(Ref<Picture>, icon, m_Icon)
    FIELD(Ref<Picture>, avatarBackground, m_AvatarBackground)
    OPTIONAL_FIELD(std::vector<Ref<Picture>>, themes, m_Themes)

public:
    // The pictures to tint are an optional list that may be empty, while the icon and its
    // background are required fields.
    void SetMemberView(const Profile::ProfileAvatarData& avatar, const Profile::ProfileColor& theme);
};

/// Shows a participant's looks: the player's own, or a bot's drawn ones.
void ShowLooks(
    TugMatchParticipantView& view, const TugMatchGameParticipant& participant, Profile::IProfileSystem& profile);

/// A result that a touch closes, after it has shown a while.
class TugMatchResultView : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, touchAction, m_TouchAction)
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(SceneObject, container, m_Container)
    OPTIONAL_FIELD(std::vector<SceneObject>, participants, m_Participants)
    OPTIONAL_FIELD(bool, lockTouchClose, m_LockTouchClose, false)
    OPTIONAL_FIELD(float, closeTime, m_CloseTime, 0.25f)
    OPTIONAL_FIELD(float, showTime, m_ShowTime, 0.8f)

public:
    // Separate from the OnClose of the pages: a result panel is a plain Component inside the
    // progress page, and closing it does not by itself close that page.
    Event<> OnClose;

    // A task because touch is not accepted at once. OnCreate turns the button off, and showTime,
    // 0.8 seconds by default, lets the result be seen first.
    Task<> SubscribeTouchAction();
    // Goes together with ReturnParticipants, which relies on the homes noted in m_Homes. Without
    // the return, the page would lack its figures the next time it is shown.
    void ReParentParticipants();
    /// Gives the page back what the panel took over, for the page's next showing.
    void ReturnParticipants();

private:
    // Starts with touch off, so an early tap meant for the match cannot close the result before it
    // has been seen. The button is used without a test, so the field has to be set.
    void OnCreate() override { m_TouchAction->SetInteractable(false); }
    Task<> Closing();

    // Closing takes time, so another touch can come while it runs. This flag marks that a close is
    // already under way.
    bool m_IsInClosing = false;
    /// Where each participant that the panel took came from.
    std::vector<std::pair<SceneObject, SceneObject>> m_Homes;
};

/// The rules: any touch closes them.
class TugMatchInfoView : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, touchAction, m_TouchAction)

public:
    void Construct(Kestrel::Platform::PopupManager::IPopupManager& popups) { m_Popups = &popups; }

private:
    void OnCreate() override;

    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
};

/// Opens the door to the tug match's tutorial while its page is shown.
class TugMatchTutorialComponentView : public GameTutorial::GameTutorialComponentView {
    Q_OBJECT

public:
    void Construct(ITugMatchTutorialService& service) { m_Service = &service; }

    // This and IsPassed answer separate questions, so a caller that wants to know whether a
    // tutorial is still to come has to ask both.
    bool IsHasTutorial() const { return TutorialSystem().HasTutorial(); }
    bool IsPassed() const { return IsTutorialPassed(); }
    /// A match that ends under the tutorial leaves nothing for it to point at: it ends unpassed, for the next match.
    void StopForLoss();

private:
    // Has its counterpart in OnDisable: what is opened here has to be shut there, or the tutorial
    // could start while its page is hidden.
    void OnEnable() override;
    void OnDisable() override;

    ITugMatchTutorialService* m_Service = nullptr;
};

/// The running match: the player against the paired bot, pulling on a rope. Showing it advances the match.
class TugMatchProgressView : public TugMatchMainPopUpComponent {
    Q_OBJECT
    FIELD(Ref<Button>, infoButton, m_InfoButton)
    FIELD(Ref<Button>, tableButton, m_TableButton)
    OPTIONAL_FIELD(SceneObject, buttonsGroup, m_ButtonsGroup)
    OPTIONAL_FIELD(std::vector<Ref<Button>>, playButtons, m_PlayButtons)
    FIELD(Ref<TextLabel>, timer, m_Timer)
    FIELD(Ref<TextLabel>, stage, m_Stage)
    FIELD(SceneObject, offlineView, m_OfflineView)
    OPTIONAL_FIELD(std::vector<SceneObject>, viewToOff, m_ViewToOff)
    FIELD(SceneObject, rewardsContainer, m_RewardsContainer)
    OPTIONAL_FIELD(std::vector<SceneObject>, rewardsBoxes, m_RewardsBoxes)
    FIELD(Ref<TugMatchParticipantView>, player, m_Player)
    FIELD(Ref<TugMatchParticipantView>, opponent, m_Opponent)
    FIELD(Ref<TextLabel>, playerName, m_PlayerName)
    FIELD(Ref<TextLabel>, opponentName, m_OpponentName)
    FIELD(Ref<TextLabel>, playerProgressText, m_PlayerProgressText)
    FIELD(Ref<TextLabel>, opponentProgressText, m_OpponentProgressText)
    FIELD(SceneObject, playerBar, m_PlayerBar)
    FIELD(SceneObject, opponentBar, m_OpponentBar)
    FIELD(SceneObject, separator, m_Separator)
    OPTIONAL_FIELD(int, zeroLength, m_ZeroLength, 200)
    FIELD(Ref<TugMatchResultView>, loseByTime, m_LoseByTime)
    FIELD(Ref<TugMatchResultView>, loseByOpponent, m_LoseByOpponent)
    FIELD(Ref<TugMatchTutorialComponentView>, tutorialComponentView, m_TutorialComponentView)
    OPTIONAL_FIELD(float, winStageAnimTime, m_WinStageAnimTime, 0.8f)
    OPTIONAL_FIELD(float, allActivityEndedWaitTime, m_AllActivityEndedWaitTime, 0.3f)

public:
    /// True: with the bracket's progress.
    Event<bool> OnOpenTableClicked;
    Event<> OnPlayButtonClicked;
    Event<> OnAllActivityEnded;

    void Construct(ITugMatchService& service, ITugMatchParticipantsFactory& participants,
        ITugMatchGeneralDataProvider& data, ITugMatchTimersProvider& timers, ITugMatchGameService& game,
        ITugMatchRewardsProvider& rewards, ITugMatchTableGameSubService& table, ITugMatchBotGameSubService& bot,
        Kestrel::Platform::PopupManager::IPopupManager& popups, IInternetConnectionService& internet,
        Profile::IProfileSystem& profile, Profile::IProfileService& profileService, IRewardsSystem& rewardsSystem)
    {
        m_Service = &service;
        m_Participants = &participants;
        m_Data = &data;
        m_Timers = &timers;
        m_Game = &game;
        m_RewardsProvider = &rewards;
        m_Table = &table;
        m_Bot = &bot;
        m_Popups = &popups;
        m_Internet = &internet;
        // This is the profile object that ShowLooks takes. The profile service on the next line is
        // a different interface and cannot stand in for it.
        m_Profile = &profile;
        m_ProfileService = &profileService;
        m_Rewards = &rewardsSystem;
    }

    void Init(std::optional<std::string> displayPlace, std::string mainPopupPath) override;
    // Public, unlike Refresh, so a host can bring an open page up to date without going through
    // Init again.
    void UpdateView();
    // Q_INVOKABLE lets this be called by name through Qt's meta-object system, so renaming it can
    // break such a call without a compile error. The page does not start a level itself but passes
    // the click on to its listeners.
    Q_INVOKABLE void PlayButtonClicked() { OnPlayButtonClicked.SafeInvoke(); }
    void MakeUnInteractable() override;
    void MakeInteractable() override;

private:
    void AddListeners() override;
    void Refresh();
    Task<> KeepCounting();
    Task<> FillRewards();
    void ShowCounts();
    // Works over time, as do StageWon and EndActivity, so the page may be closed or refreshed
    // while one of them is waiting. Check what still holds after each wait when changing them.
    Task<> ProcessStage();
    Task<> StageWon();
    Task<> EndActivity();
    // Takes the state because there are two loss panels, loseByTime and loseByOpponent, and the
    // state has to tell them apart. It returns no task, so the caller cannot wait here for the
    // panel to close.
    void ShowLoss(TugMatchEventState state);
    void OpenInfo();
    void SetInteractable(bool interactable);

    ITugMatchService* m_Service = nullptr;
    ITugMatchParticipantsFactory* m_Participants = nullptr;
    ITugMatchGeneralDataProvider* m_Data = nullptr;
    ITugMatchTimersProvider* m_Timers = nullptr;
    ITugMatchGameService* m_Game = nullptr;
    ITugMatchRewardsProvider* m_RewardsProvider = nullptr;
    ITugMatchTableGameSubService* m_Table = nullptr;
    ITugMatchBotGameSubService* m_Bot = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    IInternetConnectionService* m_Internet = nullptr;
    Profile::IProfileSystem* m_Profile = nullptr;
    Profile::IProfileService* m_ProfileService = nullptr;
    IRewardsSystem* m_Rewards = nullptr;
    // Both models are shared pointers, so a change made by another holder shows here at the next
    // read. They are null until a match has been read.
    std::shared_ptr<TugMatchGameParticipant> m_PlayerModel;
    std::shared_ptr<TugMatchGameParticipant> m_OpponentModel;
    std::string m_BaseStageText;
    bool m_Counting = false;
    // Processing a stage spans several waits, and another refresh can come in between. This marks
    // that one run is still going.
    bool m_Processing = false;
};

/// The rewards of the stage just won, small, mid or big.
class TugMatchRewardsView : public Component {
    Q_OBJECT
    /// 1 small, 2 mid, 3 big.
    OPTIONAL_FIELD(int, popupType, m_PopupType, 1)
    FIELD(Ref<Button>, touchAction, m_TouchAction)
    FIELD(SceneObject, rewardsContainer, m_RewardsContainer)
    FIELD(SceneObject, fadeGroup, m_FadeGroup)
    OPTIONAL_FIELD(float, rewardPreShowTime, m_RewardPreShowTime, 0.3f)
    OPTIONAL_FIELD(float, rewardShowTime, m_RewardShowTime, 0.4f)

public:
    // The numbers match the popupType field, a plain int: its default 1 is Small and a 3 is Big.
    // Renumbering these would change what the values set in existing views stand for.
    enum class RewardPopupType { None = 0, Small = 1, Mid = 2, Big = 3 };

    void Construct(ITugMatchTableGameSubService& table, ITugMatchRewardsProvider& rewards,
        Kestrel::Platform::PopupManager::IPopupManager& popups, IRewardsSystem& rewardsSystem)
    {
        m_Table = &table;
        m_RewardsProvider = &rewards;
        m_Popups = &popups;
        m_Rewards = &rewardsSystem;
    }

private:
    void OnCreate() override;
    void OnStart() override;
    // Has to finish before ShowRewards reveals the group, or the player would be shown an empty
    // container.
    Task<> BuildRewards();
    Task<> ShowRewards();
    void Closing();

    ITugMatchTableGameSubService* m_Table = nullptr;
    ITugMatchRewardsProvider* m_RewardsProvider = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    IRewardsSystem* m_Rewards = nullptr;
    Tween m_Tweener;
};

/// A figure of the bracket.
class TugMatchTableParticipantView : public TugMatchParticipantView {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(bool, isRight, m_IsRight, false)

public:
    // The base view has no services of its own. The profile system is added here because ShowLooks
    // needs it to draw the player's own figure.
    void Construct(Profile::IProfileSystem& profile) { m_Profile = &profile; }

    // Null before Init, and the reference follows the member when a later Init replaces it. Copy
    // the pointer to hold on to a participant.
    const std::shared_ptr<TugMatchGameParticipant>& Participant() const { return m_Participant; }
    void Init(std::shared_ptr<TugMatchGameParticipant> participant);
    void SetView();
    // The figure does not store the stage. The caller has to pass the same number to all figures
    // and cells of one drawing, or the bracket would mix two rounds.
    void UpdateState(int stage);
    void PlayProgressAnim(int stage);

private:
    // A figure does not derive from TugMatchMainPopUpComponent and so lacks its SetTrigger. This
    // is its own helper, and here too the animator is optional.
    void Trigger(std::string_view name) const;
    // Returned by value, so the caller shares ownership of the seat while it holds the pointer.
    // The type allows null, so test it first.
    std::shared_ptr<TugMatchParticipantTableModel> Seat() const;

    Profile::IProfileSystem* m_Profile = nullptr;
    std::shared_ptr<TugMatchGameParticipant> m_Participant;
};

/// One seat group of a stage, with the curve that its winner follows to the next stage's cell.
class TugMatchTableCell : public Component {
    Q_OBJECT
    FIELD(int, stage, m_Stage)
    FIELD(std::vector<int>, places, m_Places)
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, charPlace, m_CharPlace)
    OPTIONAL_FIELD(SceneObject, playerGlow, m_PlayerGlow)
    OPTIONAL_FIELD(Ref<TugMatchTableCell>, nextStepCell, m_NextStepCell)
    OPTIONAL_FIELD(Ref<BezierPath>, bezierCurve, m_BezierCurve)
    OPTIONAL_FIELD(SceneObject, jumpContainer, m_JumpContainer)
    OPTIONAL_FIELD(float, jumpAnimTime, m_JumpAnimTime, 1.0f)

public:
    // The argument is the stage to show and is not the cell's own stage field, which is set in the
    // scene and fixes where the cell stands in the bracket.
    void Init(int stage);
    // The result tells the caller whether this cell took the figure or another one has to be
    // tried. Since places is a list, one cell can answer for several seats.
    bool TrySetParticipantLikeCurrent(const Ref<TugMatchTableParticipantView>& figure);
    bool TrySetParticipantLikeProgress(const Ref<TugMatchTableParticipantView>& figure);
    void UpdateCellState(int stage);
    void PlayProgressAnim(int currentStage);
    // The flag travels beside the object because a SceneObject does not tell by its type whose
    // figure it is, and the glow is meant for the player's.
    void ReceiveMember(const SceneObject& member, bool isPlayer);

private:
    // Takes the stage as an argument, where the two public forms have none, so the choice of stage
    // stays with them.
    bool TrySetParticipant(const Ref<TugMatchTableParticipantView>& figure, int stage);
    void Trigger(std::string_view name) const;
    void ShowGlow(bool isShown) const;
    // Depends on a curve and a next cell, which are both optional fields: the last cell of the
    // bracket has nowhere to send its winner.
    Task<> Jump();

    std::shared_ptr<TugMatchParticipantTableModel> m_Seated;
    bool m_IsPlayer = false;
    SceneObject m_Figure;
    Tween m_Jump;
};

/// The eight figures that the search shows before the bracket.
class TugMatchSearchView : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(std::vector<Ref<TugMatchParticipantView>>, participants, m_Participants)
    OPTIONAL_FIELD(float, lifeTime, m_LifeTime, 2.0f)
    OPTIONAL_FIELD(float, hideTime, m_HideTime, 0.3f)

public:
    void Construct(ITugMatchParticipantsFactory& participants, Profile::IProfileSystem& profile)
    {
        m_Factory = &participants;
        m_Profile = &profile;
    }

    // Awaitable, so that the bracket can hold back until the search is over. The default times are
    // 2 seconds on show and 0.3 for hiding.
    Task<> StartSearch();

private:
    ITugMatchParticipantsFactory* m_Factory = nullptr;
    Profile::IProfileSystem* m_Profile = nullptr;
};

/// The knockout bracket: after Start with the search, from the table button, or after a won stage with the
/// survivors jumping on.
class TugMatchTableView : public TugMatchMainPopUpComponent {
    Q_OBJECT
    FIELD(Ref<Button>, touchAction, m_TouchAction)
    FIELD(Ref<TugMatchSearchView>, searchView, m_SearchView)
    FIELD(std::vector<Ref<TugMatchTableCell>>, table, m_Table)
    FIELD(std::vector<Ref<TugMatchTableParticipantView>>, participants, m_Participants)
    OPTIONAL_FIELD(float, timeBeforeCanClose, m_TimeBeforeCanClose, 0.6f)

public:
    /// The host is to show the progress page.
    Event<> OnContinueClicked;

    void Construct(ITugMatchGeneralDataProvider& data, ITugMatchParticipantsFactory& participants,
        ITugMatchTableGameSubService& table)
    {
        m_Data = &data;
        m_Factory = &participants;
        // Called m_TableService because m_Table is the list of cells in this class. In the
        // progress page, m_Table is this service.
        m_TableService = &table;
    }

    // Used in place of the inherited Init, which has no way to say whether the survivors are to
    // jump on. The strings come by value, so they stay valid if the work is suspended.
    Task<> InitTable(std::optional<std::string> displayPlace, bool isShowProgress, std::string mainPopupPath);

private:
    void OnCreate() override;
    // Close waits for this task, so one that never completes would leave the bracket on the
    // screen.
    Task<> CloseAwaiter() override;
    void PlaceFigures();
    void ShowCurrent();
    Task<> ShowProgress();
    void EnableTouch();
    void DisableTouch();

    ITugMatchGeneralDataProvider* m_Data = nullptr;
    ITugMatchParticipantsFactory* m_Factory = nullptr;
    ITugMatchTableGameSubService* m_TableService = nullptr;
    bool m_IsShowProgress = false;
    // Starts as false: a touch may close the bracket after timeBeforeCanClose, 0.6 seconds by
    // default, so that a tap left over from the page before does not dismiss it.
    bool m_TouchEnabled = false;
};

/// What the main popup and the win popup's block share: the three pages and which of them to show.
class TugMatchPagesHost {
protected:
    // Has to run before the other methods, as the page references below are empty until then. The
    // host is passed in because this class is not a Component itself. Classes that use it list it
    // after their Component base, since Qt's moc needs the QObject base to come first.
    void Wire(Component& host, Ref<TugMatchStartView> start, Ref<TugMatchProgressView> progress,
        Ref<TugMatchTableView> table, std::function<void()> pageClosed, std::function<void()> play);
    void ChoosePage();
    void ShowProgress();
    void ShowStart();
    // Takes the same flag as InitTable, and the same one that the progress page sends with
    // OnOpenTableClicked: true means with the bracket's progress.
    void ShowTable(bool isShowProgress);
    bool AnyPageActive() const;

    // Set by the Construct of the deriving class and not by Wire, which has no parameter for it.
    ITugMatchGeneralDataProvider* m_Data = nullptr;
    /// Left none by the win popup's block.
    std::optional<std::string> m_DisplayPlace;
    std::string m_PagesPopupPath;
    Ref<TugMatchStartView> m_Start;
    Ref<TugMatchProgressView> m_Progress;
    // The deriving popups call their own scene field m_TableViewField, because a member named
    // m_TableView there would hide this one.
    Ref<TugMatchTableView> m_TableView;
};

/// The main popup.
class TugMatchLobbyView : public Kestrel::Platform::PopupManager::PopupComponent,
                          public Kestrel::Platform::PopupManager::IPopupViewInitComponent,
                          private TugMatchPagesHost {
    Q_OBJECT
    FIELD(Ref<TugMatchStartView>, startView, m_StartView)
    FIELD(Ref<TugMatchProgressView>, progressView, m_ProgressView)
    FIELD(Ref<TugMatchTableView>, tableView, m_TableViewField)
    FIELD(Ref<UserProgress::View::UserProgressPlayComponent>, progressPlayComponent, m_ProgressPlayComponent)

public:
    void Construct(ITugMatchSystem& system, ITugMatchGeneralDataProvider& data,
        Kestrel::Platform::PopupManager::IPopupManager& popups)
    {
        m_System = &system;
        // This member is inherited from TugMatchPagesHost. Declaring another m_Data in this class
        // would hide it and leave the host's pointer null.
        m_Data = &data;
        m_Popups = &popups;
    }

    Task<> InitAsync(ParamMap params) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Play();

    ITugMatchSystem* m_System = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
};

/// The tug match's block of the win popup.
class TugMatchWinPopupSubPopupView : public Component,
                                     public MahjongGameWinPopup::IMahjongGameWinPopupSubPopup,
                                     public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupNavigationPanels,
                                     private TugMatchPagesHost {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<TugMatchStartView>, startView, m_StartView)
    FIELD(Ref<TugMatchProgressView>, progressView, m_ProgressView)
    FIELD(Ref<TugMatchTableView>, tableView, m_TableViewField)
    OPTIONAL_FIELD(std::vector<SceneObject>, objectToHide, m_ObjectToHide)
    OPTIONAL_FIELD(float, showTime, m_ShowTime, 0.6f)
    OPTIONAL_FIELD(float, hideTime, m_HideTime, 0.25f)

public:
    // One service is enough, because the pages inside receive theirs through their own Construct.
    void Construct(ITugMatchGeneralDataProvider& data) { m_Data = &data; }

    MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes SubPopupType() const override
    {
        return MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes::Event;
    }
    void Init() override;
    Task<> Process() override;
    // Left empty, so a request to skip does not cut this block short.
    void SkipStage() override {}
    Task<> Hide() override;

private:
    void OnCreate() override;
};

/// Before another attempt at a level while a match runs: only its progress.
class TugMatchBeforeTryAgainView : public Kestrel::Platform::PopupManager::PopupComponent,
                                   public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Button>, touchAction, m_TouchAction)
    FIELD(Ref<TugMatchProgressView>, progressView, m_ProgressView)
    OPTIONAL_FIELD(std::vector<SceneObject>, objectToHide, m_ObjectToHide)
    OPTIONAL_FIELD(std::vector<SceneObject>, objectToShow, m_ObjectToShow)

public:
    void Construct(ITugMatchGeneralDataProvider& data, Kestrel::Platform::PopupManager::IPopupManager& popups)
    {
        m_Data = &data;
        m_Popups = &popups;
    }

    Task<> InitAsync(ParamMap params) override;

private:
    // The page stays out of sight until it is activated, so it does not appear before it has its
    // place and popup. The reference is used without a test, so the field has to be set.
    void OnCreate() override { m_ProgressView->Object().SetActive(false); }
    void OnStart() override;

    // Kept here because this popup does not derive from TugMatchPagesHost: with a single page
    // there is nothing to choose.
    ITugMatchGeneralDataProvider* m_Data = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    // A plain string, unlike the optional in TugMatchPagesHost. Passed to a page's Init it makes
    // an optional that holds a value, never none.
    std::string m_DisplayPlace;
};

/// The lobby's icon: ready, cooling down, in progress with its stage, or offline.
class TugMatchIconView : public Kestrel::Template::Features::LiveOps::Views::LiveOpsSimpleView {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    OPTIONAL_FIELD(std::vector<SceneObject>, offlineViews, m_OfflineViews)
    OPTIONAL_FIELD(std::vector<SceneObject>, readyToLaunchViews, m_ReadyToLaunchViews)
    OPTIONAL_FIELD(std::vector<SceneObject>, cooldownViews, m_CooldownViews)
    OPTIONAL_FIELD(std::vector<SceneObject>, progressViews, m_ProgressViews)
    // These are in their states, which may be made only as they are first shown: none until then.
    OPTIONAL_FIELD(Ref<TextLabel>, cooldownTimer, m_CooldownTimer)
    OPTIONAL_FIELD(Ref<TextLabel>, eventTimer, m_EventTimer)
    OPTIONAL_FIELD(Ref<TextLabel>, progressText, m_ProgressText)
    OPTIONAL_FIELD(Ref<Picture>, progressImage, m_ProgressImage)

public:
    void Construct(ITugMatchConfigs& configs, ITugMatchTableGameSubService& table, ITugMatchGeneralDataProvider& data,
        ITugMatchTimersProvider& timers, IInternetConnectionService& internet)
    {
        m_Configs = &configs;
        m_Table = &table;
        m_Data = &data;
        m_Timers = &timers;
        m_Internet = &internet;
    }

    Task<> InitAsync(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr viewData) override;

private:
    void UpdateView();
    // The timer labels may not have been made yet, so each has to be tested before it is written.
    // The text is kept in m_CooldownTime and m_EventTime as well.
    void WriteTimes();
    Task<> KeepCounting();

    ITugMatchConfigs* m_Configs = nullptr;
    ITugMatchTableGameSubService* m_Table = nullptr;
    ITugMatchGeneralDataProvider* m_Data = nullptr;
    ITugMatchTimersProvider* m_Timers = nullptr;
    IInternetConnectionService* m_Internet = nullptr;
    // The designed text of the round, read as its badge is made.
    std::optional<std::string> m_BaseStageText;
    bool m_IsOnline = false;
    // What the last beat wrote, for a timer that is made after it.
    std::string m_CooldownTime;
    // Stored as finished text, so that a label made late can be filled at once and need not stay
    // blank until the next beat.
    std::string m_EventTime;
};

/// Reports the start page's openings while the event is ready.
class TugMatchStartViewAnalytics : public Component {
    Q_OBJECT
    FIELD(Ref<TugMatchStartView>, tugMatchStartView, m_TugMatchStartView)

public:
    void Construct(ITugMatchGeneralDataProvider& data, ITugMatchAnalyticsService& analytics)
    {
        m_Data = &data;
        m_Analytics = &analytics;
    }

private:
    // The start page is given no analytics service. Its events and StartDisplayPlace are public,
    // so the reporting can be attached from outside.
    void OnCreate() override;

    ITugMatchGeneralDataProvider* m_Data = nullptr;
    ITugMatchAnalyticsService* m_Analytics = nullptr;
};

} // namespace Features::TugMatch
