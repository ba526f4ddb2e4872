/*
 * Puts the challenge's icon into the lobby, opens the challenge from it and carries a running
 * tutorial over the change of screens. The loader waits for the resources, creates the icon and
 * tells the view inside it when a tap may open the challenge; the view shows itself as hidden,
 * locked or unlocked. A tap stores the leave destination before it opens the scene, and the leave
 * processor compares that same constant before it slides the lobby away. The tutorial components
 * watch the navigator, so that a move to the challenge's scene leaves the tutorial running, and
 * the popup's component then starts or finishes its stages.
 */
#include "game/features/events/dailyweeklychallenge/views/DailyWeeklyChallengeLobbyViews.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/common/gametutorial/GameTutorialConditions.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;
using namespace Kestrel::Platform::Navigator;
namespace Tutorial = Kestrel::Template::Features::Tutorial;

REGISTER_QML_TYPE(DailyWeeklyChallengeLobbyButtonLoader)
REGISTER_QML_TYPE(DailyWeeklyChallengeLobbyButtonView)
REGISTER_QML_TYPE(DailyWeeklyChallengeLobbyLeaveProcessor)
REGISTER_QML_TYPE(DailyWeeklyChallengeTutorialLobbyComponent)
REGISTER_QML_TYPE(DailyWeeklyChallengeTutorialFieldComponent)
REGISTER_QML_TYPE(DailyWeeklyChallengeTutorialPopupComponent)
REGISTER_QML_TYPE(DailyWeeklyChallengeTutorialSystemObserver)

void DailyWeeklyChallengeLobbyButtonLoader::Construct(IDailyWeeklyChallengeService& challenge,
    IDailyWeeklyChallengeSystem& system, INavigator& navigator, IDailyWeeklyChallengeGraphicsOverrideService& graphics,
    Tutorial::ITutorialSystem& tutorials)
{
    m_Tutorials = &tutorials;
    m_Challenge = &challenge;
    m_System = &system;
    m_Navigator = &navigator;
    m_Graphics = &graphics;
}

void DailyWeeklyChallengeLobbyButtonLoader::OnCreate()
{
    // Not awaited: the load may poll for a long time, and the subscription below has to hear the
    // navigation meanwhile.
    Load();
    m_Navigator->OnNavigationProgressUpdated.Subscribe(
        this, [this](const INavigateState& state, NavigateProgress progress) {
            // Worked out anew at each report, so a later report of another scene or step turns it
            // off again. It is stored as well as passed on, because the icon may not exist yet;
            // Load hands the stored value over.
            m_Interactive =
                state.Name() == RefreshRemoteConfigsScene && progress == NavigateProgress::NavigationLoaderCompleted;
            if (m_LobbyButtonView)
                m_LobbyButtonView->SetInteractive(m_Interactive);
        });
}

Task<> DailyWeeklyChallengeLobbyButtonLoader::Load()
{
    if (m_Loaded || !m_Challenge->Enabled())
        co_return;
    // Polls once a second; m_Destroyed ends the polling when the lobby goes before the download is
    // done.
    while (!m_Destroyed && !m_System->IsResourcesDownloaded())
        co_await Wait::Seconds(1);
    if (m_Destroyed)
        co_return;
    // Set before the await below, so that a call made while the icon is being created returns at
    // once.
    m_Loaded = true;
    const SceneObject icon = co_await InstantiateAsync(m_Graphics->GetLobbyIconPath(), m_Container);
    // The path comes from the graphics service, so the view is looked for inside whatever was
    // created; an icon without one is just shown, without a view to update.
    m_LobbyButtonView = icon.GetInChildren<DailyWeeklyChallengeLobbyButtonView>();
    if (m_LobbyButtonView)
        m_LobbyButtonView->SetInteractive(m_Interactive);
    // The lobby may have asked for its tutorials before the challenge's assets were there: the one that points at the
    // icon's place starts now.
    co_await Wait::Seconds(0.5);
    // The tutorial waits until the lobby takes taps, since it points at the icon.
    while (!m_Destroyed && !m_Interactive)
        co_await Wait::Seconds(0.5);
    if (!m_Destroyed)
        m_Tutorials->StartTutorial();
}

void DailyWeeklyChallengeLobbyButtonView::Construct(IDailyWeeklyChallengeService& challenge,
    UserProgress::IUserProgressService& progress, IDailyWeeklyChallengeWeeksService& weeks,
    IDailyWeeklyChallengeSystem& system, Lobby::ILobbyService& lobby)
{
    m_Challenge = &challenge;
    m_Progress = &progress;
    m_Weeks = &weeks;
    m_System = &system;
    m_Lobby = &lobby;
}

void DailyWeeklyChallengeLobbyButtonView::OnStart()
{
    // Must come before UpdateView, which calls HideLockedHint: that puts the closer back at the
    // parent and index remembered here.
    if (m_LockedHint) {
        m_ClosingParent = m_LockedHintClosingObject.Parent();
        m_ClosingSiblingIndex = m_LockedHintClosingObject.SiblingIndex();
    }
    UpdateView();
    m_Progress->OnLevelChanged.Subscribe(this, [this] { UpdateView(); });
}

void DailyWeeklyChallengeLobbyButtonView::UpdateView()
{
    // Without an active challenge the whole icon is hidden and the rest stays as it was; the next
    // UpdateView with an active one fills everything in.
    if (!m_Challenge->IsChallengeActive()) {
        m_Root.SetActive(false);
        return;
    }
    m_Root.SetActive(true);
    // The minimum level itself unlocks: with a minimum of 10, level 9 shows the locked view and
    // level 10 the unlocked one.
    const bool unlocked = m_Progress->GetLevel() >= m_Challenge->MinLevel();
    m_LockedView.SetActive(!unlocked);
    if (m_LockedHintText) {
        m_LockedHintText->SetArgs(m_Challenge->MinLevel());
        m_LockedHintText->UpdateView();
    }
    // A refresh closes an open hint, which may no longer hold after a change of level.
    HideLockedHint();
    m_UnlockedView.SetActive(unlocked);
    const int count = GetNotificationsCount();
    m_NotificatorText->SetText(ToText(count));
    m_Notificator.SetActive(count > 0);
}

int DailyWeeklyChallengeLobbyButtonView::GetNotificationsCount() const
{
    int count = 0;
    // The condition adds 0 or 1 for a type: with two rewards available and one of them collected,
    // the badge shows 1.
    for (const auto type : EnumValues<DailyWeeklyChallengeWeekRewardType>())
        count += m_Weeks->IsWeekRewardAvailable(type) && !m_Weeks->GetWeekRewardCollected(type);
    return count;
}

void DailyWeeklyChallengeLobbyButtonView::OpenChallenge()
{
    if (!m_Interactive)
        return;
    // The week may have ended while the lobby stood open. The state is refreshed first, so that
    // UpdateView hides an ended challenge's icon and the tap ends here.
    m_Challenge->RefreshChallengeState();
    UpdateView();
    if (!m_Challenge->IsChallengeActive())
        return;
    // Has to be set before the scene is opened: ProcessLeave slides the lobby away just for this
    // destination.
    m_Lobby->SetLeaveDestination(LobbyLeaveDestination);
    m_System->OpenChallengeScene(DailyWeeklyChallengePopupReason::Lobby, false);
}

void DailyWeeklyChallengeLobbyButtonView::ShowLockedHint()
{
    if (!m_LockedHint)
        return;
    m_LockedHint.SetActive(true);
    // The closer lies over everything, so that a tap anywhere hides the hint.
    SceneObject top = Object();
    // Climbs to the object that has no parent. FillParent follows SetParent, because the closer
    // has to fill its new parent and not its old one.
    while (top.Parent())
        top = top.Parent();
    m_LockedHintClosingObject.SetParent(top);
    m_LockedHintClosingObject.FillParent();
    m_LockedHintClosingObject.SetActive(true);
}

void DailyWeeklyChallengeLobbyButtonView::HideLockedHint()
{
    if (!m_LockedHint)
        return;
    m_LockedHint.SetActive(false);
    m_LockedHintClosingObject.SetActive(false);
    // Skipped when the closer is at home, and before OnStart has remembered a home. The parent
    // goes first, as the index counts among that parent's children.
    if (m_ClosingParent && m_LockedHintClosingObject.Parent() != m_ClosingParent) {
        m_LockedHintClosingObject.SetParent(m_ClosingParent);
        m_LockedHintClosingObject.SetSiblingIndex(m_ClosingSiblingIndex);
    }
}

Task<> DailyWeeklyChallengeLobbyLeaveProcessor::ProcessLeave(std::string leaveDestination)
{
    // For another destination the task ends at once and nothing moves.
    if (leaveDestination != LobbyLeaveDestination)
        co_return;
    // On a canvas 1080 wide this object starts at -1080 and moves to 0, while the lobby goes from
    // 0 to 1080. Equal time and linear easing keep the two edges together all the way.
    const qreal width = m_Canvas.Size().width();
    Object().SetPosition({-width, 0});
    m_LobbyContent.SetPosition({0, 0});
    // Awaited before the tweens start, so that the background is in place when it slides in.
    co_await InstantiateAsync(m_Graphics->GetBackgroundPath(), m_BackgroundHolder);
    m_LobbyViewAnimator->SetFloat(Lobby::LobbyAnimatorParameters::IsHiddenSpeed, m_AnimationHiddenSpeed);
    m_LobbyViewAnimator->SetBool(Lobby::LobbyAnimatorParameters::IsHidden, true);
    Tweens::Move(Object(), {0, 0}, m_AnimationTime).SetEase(Ease::Linear);
    Tweens::Move(m_LobbyContent, {width, 0}, m_AnimationTime).SetEase(Ease::Linear);
    // The task lasts as long as the slide, so whoever awaits it goes on with the lobby out of
    // view.
    co_await Wait::Seconds(m_AnimationTime);
}

void DailyWeeklyChallengeTutorialLobbyComponent::OnCreate()
{
    m_Navigator->OnNavigationProgressUpdated.Subscribe(
        this, [this](const INavigateState& state, NavigateProgress progress) {
            // Told before the navigation begins, as the lobby's component would otherwise end the
            // tutorial when it is destroyed with its screen.
            if (state.Name() == Resources::GameDailyWeeklySceneName && progress == NavigateProgress::PreNavigating
                && m_LobbyTutorialComponent)
                m_LobbyTutorialComponent->DoNotTerminateTutorialOnDestroy();
        });
}

void DailyWeeklyChallengeTutorialFieldComponent::Construct(Tutorial::ITutorialSystem& tutorials, INavigator& navigator)
{
    m_Tutorials = &tutorials;
    m_Navigator = &navigator;
}

void DailyWeeklyChallengeTutorialFieldComponent::OnCreate()
{
    m_Navigator->OnNavigationProgressUpdated.Subscribe(
        this, [this](const INavigateState& state, NavigateProgress progress) {
            // The screen can be left for the same scene, as on a restart. The flag is set while
            // this component still lives, and OnDestroy reads it.
            if (state.Name() == Resources::GameDailyWeeklySceneName && progress == NavigateProgress::PreNavigating)
                m_KeepTutorial = true;
        });
}

void DailyWeeklyChallengeTutorialFieldComponent::OnDestroy()
{
    m_Navigator->OnNavigationProgressUpdated.Unsubscribe(this);
    if (!m_KeepTutorial)
        m_Tutorials->TerminateTutorial();
}

void DailyWeeklyChallengeTutorialPopupComponent::Construct(Tutorial::ITutorialSystem& tutorials,
    IDailyWeeklyChallengeTutorialSystem& challengeTutorial, IDailyWeeklyChallengeService& challenge)
{
    m_Tutorials = &tutorials;
    m_ChallengeTutorial = &challengeTutorial;
    m_Challenge = &challenge;
}

void DailyWeeklyChallengeTutorialPopupComponent::OnStart()
{
    // Either button may be missing from the popup; those present trigger the same event.
    for (const auto& button : {m_TutorialDayButton, m_TutorialDayOfflineButton}) {
        if (button)
            button->OnClick.Subscribe(this, [this] { m_GameTutorialEventTrigger->TriggerEvent(); });
    }
    Run();
}

Task<> DailyWeeklyChallengeTutorialPopupComponent::Run()
{
    // Checked first: the wait further down is for the challenge's popup to be shown.
    if (!m_ChallengeTutorial->IsChallengePopupOpened()) {
        LoggerCreator::ForChannel("DailyWeeklyChallengeTutorial")
            .Error("There is no IPopup component in parent, so the DailyWeeklyChallenge tutorial will be skipped!");
        co_return;
    }
    // A week that lies ahead, as when the device's clock went back, has no day whose button the tutorial could lift,
    // and its dim would hold the whole popup. The tutorial ends unpassed and comes again with an open day.
    if (m_Challenge->GetUnlockedDays() < 1) {
        LoggerCreator::ForChannel("DailyWeeklyChallengeTutorial")
            .Warning("No day of the week is open yet, so the DailyWeeklyChallenge tutorial waits for another time");
        if (m_Tutorials->HasTutorial())
            m_Tutorials->TerminateTutorial();
        co_return;
    }
    m_Tutorials->StartTutorial();
    co_await m_ChallengeTutorial->WaitWhileChallengePopupShown();
    // Opened by itself, the popup stands for a tap on the lobby's icon, which the tutorial may still wait for.
    using GameTutorial::GameTutorialEvents;
    // The lobby tap's stage is finished before the popup's, in the order in which a player would
    // pass them.
    m_Tutorials->TriggerStageFinish(
        GameTutorial::GameTutorialEventFinishTrigger(GameTutorialEvents::LobbyDailyWeeklyClicked));
    m_Tutorials->TriggerStageFinish(
        GameTutorial::GameTutorialEventFinishTrigger(GameTutorialEvents::DailyWeeklyPopupFinishedShowing));
}

void DailyWeeklyChallengeTutorialPopupComponent::OnDestroy()
{
    for (const auto& button : {m_TutorialDayButton, m_TutorialDayOfflineButton}) {
        if (button)
            button->OnClick.Unsubscribe(this);
    }
}

void DailyWeeklyChallengeTutorialSystemObserver::Construct(Tutorial::ITutorialSystem& tutorials)
{
    m_Tutorials = &tutorials;
    // Registered before OnStart, so a tutorial that starts in between reaches TutorialStarted;
    // OnStart asks for one that was running already. OnDestroy takes the registration back.
    tutorials.AddObserver(*this);
}

void DailyWeeklyChallengeTutorialSystemObserver::OnStart()
{
    // A tutorial that began in the lobby goes on in this popup, which it started before.
    if (m_Tutorials->HasTutorial() && m_DailyWeeklyChallengeItem)
        m_DailyWeeklyChallengeItem->SetButtonTutorialState(m_Tutorials->GetCurrentLevel()->Id());
}

void DailyWeeklyChallengeTutorialSystemObserver::OnDestroy()
{
    m_Tutorials->RemoveObserver(*this);
}

Task<> DailyWeeklyChallengeTutorialSystemObserver::TutorialStarted(
    Tutorial::TutorialLevelPtr level, Tutorial::ITutorialSystemView*)
{
    // Both may be null: a start without a level, or a component without its day, changes no
    // button.
    if (level && m_DailyWeeklyChallengeItem)
        m_DailyWeeklyChallengeItem->SetButtonTutorialState(level->Id());
    return {};
}

} // namespace Features::DailyWeeklyChallenge
