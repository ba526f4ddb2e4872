/*
 * Drives the event's panels, popups, lobby icon and win popup part. A start panel searches for
 * players, the progress panel starts the run and replays the last level from snapshots, and after
 * a final win the well-done panel pays the share. The panels do not know one another: a host,
 * either the main popup or the win popup part, listens to their signals, opens the next one and
 * ends when none is active. A host therefore has to subscribe before it calls a panel's Init,
 * which may signal at once. Snapshots are marked as seen when a view goes away, except while a
 * final win still waits for its share.
 */
#include "game/features/events/coinsrush/views/CoinsRushViews.h"

#include "engine/core/Random.h"
#include "game/features/events/coinsrush/CoinsRushConstants.h"
#include "game/features/player/profile/views/ProfileControls.h"
#include "game/utils/TimeFormatTools.h"
#include "kestrel/platform/localization/AmountText.h"

#include <cmath>

namespace Features::CoinsRush {

// Makes the types known to QML, so that the scenes can create them by name.
REGISTER_QML_TYPE(CoinsRushMemberView)
REGISTER_QML_TYPE(CoinsRushProgressViewMemberItem)
REGISTER_QML_TYPE(CoinsRushProgressViewPlayersCountView)
REGISTER_QML_TYPE(CoinsRushProgressView)
REGISTER_QML_TYPE(CoinsRushStartView)
REGISTER_QML_TYPE(CoinsRushWellDoneView)
REGISTER_QML_TYPE(CoinsRushMainView)
REGISTER_QML_TYPE(CoinsRushBeforeTryAgainView)
REGISTER_QML_TYPE(CoinsRushCooldownView)
REGISTER_QML_TYPE(CoinsRushInfoView)
REGISTER_QML_TYPE(CoinsRushIconView)
REGISTER_QML_TYPE(CoinsRushMainWinPopupSubPopupView)
REGISTER_QML_TYPE(CoinsRushStartViewAnalytics)
REGISTER_QML_TYPE(MahjongGameInterruptionCoinsRushView)

using namespace CoinsRushConstants;
using namespace Kestrel::Platform::PopupManager;
namespace TutorialNs = Kestrel::Template::Features::Tutorial;

namespace {

std::string Amount(std::int64_t amount)
{
    return AmountText(amount, Tools::View::TimeFormatTools::DefaultNfi);
}

void SetArgs(LocalizationTextView& text, int value)
{
    text.SetArgs(value);
    text.UpdateView();
}

} // namespace

void CoinsRushMemberView::CreateMember(const CoinsRushFace& face)
{
    m_Icon->SetSource(face.Picture);
    for (const Ref<Picture>& theme : m_Themes)
        theme->SetColor(Profile::ToQColor(face.Color));
}

// Resets the lock count and the closing flag, so a panel that was closed can be opened again.
// Subclasses call this first in their own Init, and their listeners are attached here, so whatever
// those need must come from Construct.
void CoinsRushMainPopUpComponent::Init(std::optional<std::string> displayPlace)
{
    m_DisplayPlace = std::move(displayPlace);
    m_UnInteractableCount = 0;
    m_IsClosing = false;
    AddListeners();
}

void CoinsRushMainPopUpComponent::AddListeners()
{
    m_CloseButton->OnClick.Subscribe(this, [this] { Close(); });
}

void CoinsRushMainPopUpComponent::RemoveListeners()
{
    m_CloseButton->OnClick.Unsubscribe(this);
}

// The flag is set before PanelDestroyed runs; the panels' loops and late callbacks ask Destroyed()
// and stop instead of touching the controls.
void CoinsRushMainPopUpComponent::OnDestroy()
{
    RemoveListeners();
    m_Destroyed = true;
    PanelDestroyed();
}

// Locks are counted, because the replay and the win popup can both hold one on the same panel.
// After two calls here the first TryMakeInteractable brings the count to 1 and returns false, and
// the second brings it to 0 and unlocks.
void CoinsRushMainPopUpComponent::MakeUnInteractable()
{
    ++m_UnInteractableCount;
    m_CloseButton->SetInteractable(false);
}

bool CoinsRushMainPopUpComponent::TryMakeInteractable()
{
    if (--m_UnInteractableCount > 0)
        return false;
    m_CloseButton->SetInteractable(true);
    return true;
}

Task<> CoinsRushMainPopUpComponent::Close()
{
    // Taps while it hides close it once.
    if (std::exchange(m_IsClosing, true))
        co_return;
    // A subclass finishes its own business here before the hiding starts; the progress panel ends
    // its tutorial.
    co_await CloseAwaiter();
    // The wait exists for the hide animation, so a panel without an animator disappears at once.
    if (m_Animator) {
        m_Animator->SetTrigger("Hide");
        co_await Wait::Seconds(m_CloseTime);
    }
    // Must come before OnClose: the hosts answer that signal by asking which panels are still
    // active, and this one would otherwise keep the popup open.
    Object().SetActive(false);
    OnClose.SafeInvoke();
}

// Both variants get the same face up front, so showing a win or a loss later is just a switch
// between two objects.
void CoinsRushProgressViewMemberItem::CreateMembers(const CoinsRushFace& face)
{
    m_WinMember->CreateMember(face);
    m_LoseMember->CreateMember(face);
}

void CoinsRushProgressViewMemberItem::ShowWin()
{
    m_WinMember->Object().SetActive(true);
    m_LoseMember->Object().SetActive(false);
}

void CoinsRushProgressViewMemberItem::ShowLose()
{
    m_WinMember->Object().SetActive(false);
    m_LoseMember->Object().SetActive(true);
}

void CoinsRushProgressViewMemberItem::Hide()
{
    m_WinMember->Object().SetActive(false);
    m_LoseMember->Object().SetActive(false);
}

void CoinsRushProgressViewPlayersCountView::ShowInfo(int playersCount)
{
    m_PlayersText->SetText(ProgressText(playersCount, m_MaxPlayersCount));
}

// Counts from one number to the other in steps of the update time. Going from 20 to 13, halfway
// gives floor(-3.5) = -4 and shows 16. Equal numbers are shown once, without counting.
Task<> CoinsRushProgressViewPlayersCountView::ShowInfoWithAnimation(int previous, int current)
{
    ShowInfo(previous);
    co_await Wait::Seconds(m_PreActivationTime);
    if (previous == current)
        co_return;
    const int difference = current - previous;
    for (float t = 0; t <= m_AnimationTimeSec; t += m_AnimationUpdateTimeSec) {
        ShowInfo(previous + static_cast<int>(std::floor(t / m_AnimationTimeSec * static_cast<float>(difference))));
        co_await Wait::Seconds(m_AnimationUpdateTimeSec);
    }
    // The added-up time may pass the end without hitting it exactly, so the final number is
    // written on its own.
    ShowInfo(current);
}

Task<> CoinsRushProgressViewTutorialSystemObserver::TutorialFinished(
    TutorialNs::TutorialLevelPtr, TutorialNs::ITutorialSystemView*)
{
    if (m_TutorialEndedAction)
        m_TutorialEndedAction();
    return {};
}

// A tutorial broken off leads to the same action as a finished one, so the panel gets its start
// hint back either way.
void CoinsRushProgressViewTutorialSystemObserver::TutorialTerminated(
    TutorialNs::TutorialLevelPtr, TutorialNs::TutorialStagePtr, TutorialNs::ITutorialSystemView*)
{
    if (m_TutorialEndedAction)
        m_TutorialEndedAction();
}

void CoinsRushProgressView::Construct(Container& container, IPopupManager& popups,
    TutorialNs::ITutorialSystem& tutorials, CoinsRushTimersProvider& timers)
{
    m_PopupManager = &popups;
    m_TutorialSystem = &tutorials;
    m_TimersProvider = &timers;
    // The presenter comes from the container, which supplies its dependencies; Init and the
    // listeners rely on it being there.
    m_Presenter = container.Instantiate<CoinsRushProgressViewPresenter>();
}

void CoinsRushProgressView::AddListeners()
{
    CoinsRushMainPopUpComponent::AddListeners();
    m_ContinueButton->OnClick.Subscribe(this, [this] { Close(); });
    m_InfoButton->OnClick.Subscribe(this, &CoinsRushProgressView::OpenInfo);
    // The state can change while the panel is open, for example to the last chance, and the timer
    // area has to follow.
    m_Presenter->OnEventStateChanged.Subscribe(this, &CoinsRushProgressView::ShowTimer);
}

void CoinsRushProgressView::RemoveListeners()
{
    CoinsRushMainPopUpComponent::RemoveListeners();
    m_ContinueButton->OnClick.Unsubscribe(this);
    m_InfoButton->OnClick.Unsubscribe(this);
    m_Presenter->OnEventStateChanged.Unsubscribe(this);
}

void CoinsRushProgressView::MakeUnInteractable()
{
    CoinsRushMainPopUpComponent::MakeUnInteractable();
    m_ContinueButton->SetInteractable(false);
    m_InfoButton->SetInteractable(false);
}

// The panel's own buttons follow the base count, so they stay locked as long as any holder of a
// lock is left.
bool CoinsRushProgressView::TryMakeInteractable()
{
    if (!CoinsRushMainPopUpComponent::TryMakeInteractable())
        return false;
    m_ContinueButton->SetInteractable(true);
    m_InfoButton->SetInteractable(true);
    return true;
}

Task<> CoinsRushProgressView::CloseAwaiter()
{
    m_TutorialSystem->TerminateTutorial();
    return {};
}

void CoinsRushProgressView::PanelDestroyed()
{
    // If the panel goes away during the final win, the snapshots stay unseen and the next opening
    // can replay the win and lead to the share.
    if (!m_HoldsUnsharedWin)
        m_Presenter->MarkAllSnapshotValueAsSeen();
    // The tutorial system was given a reference to the observer, which dies with this panel, so it
    // has to be removed first.
    if (m_TutorialSystemObserver)
        m_TutorialSystem->RemoveObserver(*m_TutorialSystemObserver);
}

void CoinsRushProgressView::OpenInfo()
{
    m_PopupManager->ShowPopup(CoinsRushInfoAssetPath, ShowParams::Silent(PopupLayers::Game), CoinsRushMainAssetPath);
}

void CoinsRushProgressView::Init(std::optional<std::string> displayPlace)
{
    CoinsRushMainPopUpComponent::Init(std::move(displayPlace));

    // The field is laid out anew even when the rule refuses to start a run.
    if (!m_Presenter->IsEventStateInGame()) {
        // Opening the panel outside a run starts one. The flag then keeps SetupView on the opening
        // look, without the info button and the texts about remaining levels.
        m_IsStartView = true;
        m_Presenter->StartGame();
        // The ids are taken from the icons in the scene, so each saved opponent has an icon to
        // appear on.
        std::vector<int> ids;
        for (const auto& item : m_OpponentsIcons)
            ids.push_back(item->Id());
        m_Presenter->SaveAliveOpponents(m_Presenter->CreateOpponents(ids));
    }

    ShowTimer();
    m_PrizeText->SetText(Amount(m_Presenter->CoinsWinAmount()));
    const int step = m_Presenter->GetCurrentStep();
    m_StepsText->SetText(ProgressText(step, m_Presenter->WinStep()));

    m_PlayersView->Init(m_Presenter->MaxPlayersCount());
    // The counting is not awaited: it runs on while the rest of the panel is set up.
    if (m_Presenter->IsHaveSnapshots())
        m_PlayersView->ShowInfoWithAnimation(
            m_Presenter->GetPreviousPlayersCount(), m_Presenter->GetCurrentPlayersCount());
    else
        m_PlayersView->ShowInfo(m_Presenter->GetCurrentPlayersCount());

    SetupView(step);

    m_UserIcons->CreateMembers(m_Presenter->Faces().User());
    if (m_Presenter->IsEventStateFailStep())
        m_UserIcons->ShowLose();
    else
        m_UserIcons->ShowWin();

    // Faces are matched to icons by opponent id. An icon without a match gets no face here and is
    // hidden further down.
    if (const CoinsRushOpponents opponents = m_Presenter->GetAliveOpponents()) {
        for (const auto& item : m_OpponentsIcons) {
            const auto found = std::ranges::find(*opponents, item->Id(), &CoinsRushOpponentModel::OpponentsId);
            if (found != opponents->end())
                item->CreateMembers(m_Presenter->Faces().Opponent(found->AvatarId, found->ThemeId));
        }
    }

    // The permission has to be given before the tutorial is asked to start, and it is withdrawn
    // below when none came up.
    m_Presenter->SetCanShowTutor();
    m_TutorialSystem->StartTutorial();
    if (m_TutorialSystem->HasTutorial()) {
        m_TutorialSystemObserver = std::make_unique<CoinsRushProgressViewTutorialSystemObserver>([this] {
            // The tutorial may end because the panel is closing, so the action can arrive when
            // there is nothing left to show.
            if (Destroyed())
                return;
            m_TapToStart.SetActive(true);
            m_LetsStartHint.Item()->setOpacity(1);
            PlayIdleAnimation();
        });
        m_TutorialSystem->AddObserver(*m_TutorialSystemObserver);
        ShowIdleFaces();
        m_TapToStart.SetActive(false);
        m_LetsStartHint.Item()->setOpacity(0);
        if (auto* animator = PanelAnimator())
            animator->SetTrigger("Tutorial");
        // With a tutorial on screen nothing is replayed and no opponent is removed.
        return;
    }
    m_Presenter->SetCanNotShowTutor();

    // The survivors are settled first, as the animation plays on the win and lose faces chosen
    // there.
    if (m_Presenter->IsHaveSnapshots()) {
        EliminateOpponents();
        ShowAnimationFromSnapshots();
    } else {
        ShowIdleFaces();
        PlayIdleAnimation();
    }
}

// A new run or a pending replay shows the plain field, with the start hint just at step 0.
// Otherwise the player sees how many levels remain.
void CoinsRushProgressView::SetupView(int step)
{
    if (m_IsStartView || m_Presenter->IsHaveSnapshots()) {
        m_InfoButton->Object().SetActive(false);
        m_BeatNLevelsText->Object().SetActive(false);
        m_BeatNLevelText->Object().SetActive(false);
        m_TapToStart.SetActive(step == 0);
        m_LetsStartHint.Item()->setOpacity(step == 0 ? 1 : 0);
        return;
    }
    m_InfoButton->Object().SetActive(true);
    m_TapToStart.SetActive(false);
    m_LetsStartHint.Item()->setOpacity(0);
    // With three stages and step 2 one level remains, which uses the singular text; any other
    // number uses the plural one.
    const int remaining = m_Presenter->WinStep() - step;
    m_BeatNLevelText->Object().SetActive(remaining == 1);
    m_BeatNLevelsText->Object().SetActive(remaining != 1);
    SetArgs(remaining == 1 ? *m_BeatNLevelText : *m_BeatNLevelsText, remaining);
}

// Nobody is shown as losing here: without a replay an opponent is either still in the field or
// already gone.
void CoinsRushProgressView::ShowIdleFaces()
{
    const CoinsRushOpponents opponents = m_Presenter->GetAliveOpponents();
    for (const auto& item : m_OpponentsIcons) {
        const bool alive = opponents
            && std::ranges::find(*opponents, item->Id(), &CoinsRushOpponentModel::OpponentsId) != opponents->end();
        if (alive)
            item->ShowWin();
        else
            item->Hide();
    }
}

// The animator gets step + 1, the place reached after the step, while the replay starts from the
// step itself: after step 1 the idle view sets 2 and the replay sets 1.
void CoinsRushProgressView::PlayIdleAnimation()
{
    auto* animator = PanelAnimator();
    if (!animator)
        return;
    const int step = m_Presenter->GetCurrentStep();
    if (step == 0)
        animator->SetTrigger("Start");
    else
        animator->SetInteger("Step", step + 1);
}

void CoinsRushProgressView::EliminateOpponents()
{
    // The two lists are read in pairs: the entry with the current step gives the number of
    // opponents to keep. Without such an entry the number of configured steps is used.
    const int step = m_Presenter->GetCurrentStep();
    int target = static_cast<int>(m_OpponentsSteps.size());
    for (std::size_t i = 0; i < m_OpponentsSteps.size() && i < m_OpponentsCounts.size(); ++i) {
        if (m_OpponentsSteps[i] == step) {
            target = m_OpponentsCounts[i];
            break;
        }
    }
    // Without a stored list an empty one stands in, so no one is removed and every icon is hidden.
    CoinsRushOpponents list = m_Presenter->GetAliveOpponents();
    if (!list)
        list = std::make_shared<std::vector<CoinsRushOpponentModel>>();
    // In place: the snapshot's own list keeps the survivors, whom the well-done panel reads as the winners.
    std::vector<int> eliminated;
    // Random opponents leave until the target is reached: 19 in the list and a target of 12 make 7
    // draws, each from the shortened list. A list already at or below the target loses nobody, so
    // opening the panel again does not thin the field twice.
    for (int i = static_cast<int>(list->size()) - target; i > 0; --i) {
        const int index = Random::Shared().Next(static_cast<int>(list->size()));
        eliminated.push_back((*list)[index].OpponentsId);
        list->erase(list->begin() + index);
    }
    for (const auto& item : m_OpponentsIcons) {
        if (std::ranges::find(*list, item->Id(), &CoinsRushOpponentModel::OpponentsId) != list->end())
            item->ShowWin();
        else if (std::ranges::find(eliminated, item->Id()) != eliminated.end())
            item->ShowLose();
        else
            item->Hide();
    }
    m_Presenter->SaveAliveOpponents(list);
}

// Expects EliminateOpponents to have run. The panel is locked for the length of the replay, and
// the signal at the end tells the host whether to go on to the well-done panel.
Task<> CoinsRushProgressView::ShowAnimationFromSnapshots()
{
    MakeUnInteractable();
    Animator* animator = PanelAnimator();
    const int step = m_Presenter->GetCurrentStep();
    // At step 0 no level has been played, so there is nothing to wait for and the signal comes at
    // once, possibly before Init has returned to the host.
    if (step == 0) {
        if (animator)
            animator->SetTrigger("Start");
        OnAllActivityEnded.SafeInvoke(false);
        TryMakeInteractable();
        co_return;
    }
    if (animator)
        animator->SetInteger("Step", step);
    if (m_Presenter->IsEventStateWinStep()) {
        if (animator) {
            animator->SetTrigger("Win");
            animator->SetTrigger("SumoWin");
        }
        // At least the stages: a run whose step went past them is won as well.
        if (m_Presenter->GetCurrentStep() >= m_Presenter->WinStep()) {
            // From here until the wait is over, this panel and its host leave the snapshots unseen
            // if they are destroyed.
            m_HoldsUnsharedWin = true;
            co_await Wait::Seconds(m_AnimationWinDelayTime);
            // Started without waiting for it, so the well-done panel opens while this one is still
            // hiding. The buttons stay locked, since the panel is on its way out.
            Close();
            // Cleared before the handover: from now on the well-done panel is responsible for the
            // share, and this one may mark its snapshots when it goes.
            m_HoldsUnsharedWin = false;
            OnAllActivityEnded.SafeInvoke(true);
            co_return;
        }
        co_await Wait::Seconds(m_AnimationDelayTime);
        TryMakeInteractable();
        OnAllActivityEnded.SafeInvoke(false);
    }
    // A lost step keeps the panel open and unlocks it after the animation, so the player closes it
    // by hand.
    if (m_Presenter->IsEventStateFailStep()) {
        if (animator) {
            animator->SetTrigger("Lose");
            animator->SetTrigger("SumoLose");
        }
        co_await Wait::Seconds(m_AnimationDelayTime);
        OnAllActivityEnded.SafeInvoke(false);
        TryMakeInteractable();
    }
}

void CoinsRushProgressView::ShowTimer()
{
    if (Destroyed())
        return;
    const bool lastChance = m_Presenter->IsEventStateLastChance();
    m_LastChance.SetActive(lastChance);
    SceneObject(m_TimeText.Get()).SetActive(!lastChance);
    // The first width belongs to the timer and the second to the last chance. With fewer than two
    // the background keeps its size.
    if (m_TimerBackgroundSize.size() >= 2) {
        const QSizeF size = m_TimerBackground.Size();
        m_TimerBackground.SetSize({m_TimerBackgroundSize[lastChance ? 1 : 0], size.height()});
    }
    // ShowTimer runs on each state change, so the flag makes sure that one countdown is started,
    // not one for each call. During the last chance there is no time to count.
    if (!lastChance && !std::exchange(m_IsTimerRunning, true))
        KeepCounting();
}

Task<> CoinsRushProgressView::KeepCounting()
{
    while (!Destroyed()) {
        // Read at whole seconds, to the nearest one: in step with the other countdowns on screen.
        m_TimeText->SetText(Tools::View::TimeFormatTools::ToTimeString(
            std::round(m_TimersProvider->TimeSpanToGameEnd().TotalSeconds())));
        co_await Wait::NextWholeSecond();
    }
}

void CoinsRushStartView::Construct(Container& container, CoinsRushTimersProvider& timers)
{
    m_TimerProvider = &timers;
    m_CoinsRushStartViewPresenter = container.Instantiate<CoinsRushStartViewPresenter>();
}

void CoinsRushStartView::AddListeners()
{
    CoinsRushMainPopUpComponent::AddListeners();
    // After the hide has begun; a closing panel declines once.
    CloseButton()->OnClick.Subscribe(this, [this] {
        // The flag lets a second tap on the close button pass without declining again.
        if (!std::exchange(m_IsDeclined, true))
            m_CoinsRushStartViewPresenter->DeclineEvent();
    });
    m_StartButton->OnClick.Subscribe(this, [this] { Search(); });
    m_TabToContinueButton->OnClick.Subscribe(this, &CoinsRushStartView::Continue);
}

void CoinsRushStartView::RemoveListeners()
{
    CoinsRushMainPopUpComponent::RemoveListeners();
    m_StartButton->OnClick.Unsubscribe(this);
    m_TabToContinueButton->OnClick.Unsubscribe(this);
}

void CoinsRushStartView::Init(std::optional<std::string> displayPlace)
{
    CoinsRushMainPopUpComponent::Init(std::move(displayPlace));
    m_RewardText->SetText(Amount(m_CoinsRushStartViewPresenter->CoinsWinAmount()));
    m_TimerText->SetText(Tools::View::TimeFormatTools::ToTimeString(m_TimerProvider->GameDuration()));
    m_UserView->CreateMember(m_CoinsRushStartViewPresenter->Faces().User());
    for (const auto& member : m_MemberViews)
        member->CreateMember(m_CoinsRushStartViewPresenter->Faces().RandomOpponent());
    // Sent after the panel is filled, and once for each opening; the analytics component listens
    // to it.
    OnPopupOpened.SafeInvoke();
}

// Plays the search and nothing more: the run itself starts when the progress panel opens after
// Continue.
Task<> CoinsRushStartView::Search()
{
    if (auto* animator = PanelAnimator())
        animator->SetTrigger("Search");
    SceneObject(m_SearchText.Get()).SetActive(true);
    const int max = m_CoinsRushStartViewPresenter->MaxPlayers();
    // The ceiling rises by a seventh of the players, rounded up. For 20 players that is 3, so it
    // goes 3, 6, 9 and so on up to 20.
    const int step = static_cast<int>(std::ceil(static_cast<float>(max) / 7.0f));
    int found = 0;
    int cap = 0;
    for (float elapsed = 0; !Destroyed() && elapsed < SearchTime; elapsed += SearchDelayTime) {
        cap = std::clamp(cap + step, 0, max);
        // The last result is the lower bound and the ceiling the upper one, so the number shown
        // can stand still but does not fall.
        found = Random::Shared().Next(found, cap + 1);
        m_SearchText->SetText(ProgressText(found, max));
        co_await Wait::Seconds(SearchDelayTime);
    }
    // The search ends on the full count, wherever the random steps had got to.
    m_SearchText->SetText(ProgressText(max, max));
}

void CoinsRushStartView::Continue()
{
    SceneObject(m_SearchText.Get()).SetActive(false);
    // The next panel must be active before this one closes. Otherwise the host would find no
    // active panel and close the popup.
    OnContinue.SafeInvoke();
    Close();
}

void CoinsRushWellDoneView::Construct(Container& container)
{
    m_Presenter = container.Instantiate<CoinsRushWellDoneViewPresenter>();
}

void CoinsRushWellDoneView::Init(std::optional<std::string> displayPlace)
{
    CoinsRushMainPopUpComponent::Init(std::move(displayPlace));
    // Tells PanelDestroyed that the winners were really shown.
    m_IsShown = true;
    // The payment comes first, because the share and the count written below are read after it.
    m_Presenter->CollectRewards();
    m_MainPrizeText->SetText(Amount(m_Presenter->CoinsWinAmount()));
    m_YourPrizeText->SetText(Amount(m_Presenter->CoinsReward()));
    m_UserView->CreateMember(m_Presenter->Faces().User());
    const int count = m_Presenter->GetCurrentOpponentsCount();
    SetArgs(*m_SharingRewardText, count);
    ShowFaces(count);
}

// For a count of 3 with 2 winners and 5 faces, two faces show the winners, one shows a random
// opponent and two are hidden.
void CoinsRushWellDoneView::ShowFaces(int count)
{
    // The winners take the first faces, random faces fill up to the count, and the rest are hidden.
    std::vector<Ref<CoinsRushMemberView>> faces = m_MemberViews;
    if (const CoinsRushOpponents winners = m_Presenter->GetOpponentsWinners()) {
        for (const CoinsRushOpponentModel& winner : *winners) {
            if (count <= 0)
                continue;
            if (faces.empty())
                break;
            faces.front()->CreateMember(m_Presenter->Faces().Opponent(winner.AvatarId, winner.ThemeId));
            faces.erase(faces.begin());
            --count;
        }
    }
    for (const auto& face : faces) {
        if (count > 0) {
            face->CreateMember(m_Presenter->Faces().RandomOpponent());
            --count;
        } else {
            // The parent is switched off, so whatever surrounds the face in the scene goes with
            // it.
            face->Object().Parent().SetActive(false);
        }
    }
}

void CoinsRushWellDoneView::PanelDestroyed()
{
    // A panel that never opened has shown no winners: they stay for the one that shares the pot.
    if (m_IsShown)
        m_Presenter->MarkAllSnapshotValueAsSeen();
}

void CoinsRushPanelsHost::Construct(Container& container, ICoinsRushSystem& system)
{
    m_CoinsRushSystem = &system;
    m_Presenter = container.Instantiate<CoinsRushMainViewPresenter>();
}

Task<> CoinsRushPanelsHost::InitAsync(ParamMap params)
{
    // A popup opened without a place gets an empty one, which is then passed on to each panel.
    m_DisplayPlace = params.Find<std::string>(DisplayPlaceKey).value_or("");
    return {};
}

void CoinsRushPanelsHost::OnCreate()
{
    // The start panel is optional in this host, and so is the play component, hence the null
    // checks here and below. All panels start hidden, because PanelClosed goes by which of them
    // are active.
    if (m_StartView)
        m_StartView->Object().SetActive(false);
    m_CoinsRushProgressView->Object().SetActive(false);
    m_WellDoneView->Object().SetActive(false);
}

void CoinsRushPanelsHost::OnStart()
{
    m_CoinsRushProgressView->OnClose.Subscribe(this, &CoinsRushPanelsHost::PanelClosed);
    m_CoinsRushProgressView->OnAllActivityEnded.Subscribe(this, [this](bool isWin) {
        // After anything but a final win the progress panel stays open, and the player decides
        // when to leave.
        if (!isWin)
            return;
        m_WellDoneView->Object().SetActive(true);
        m_WellDoneView->Init(m_DisplayPlace);
    });
    m_WellDoneView->OnClose.Subscribe(this, &CoinsRushPanelsHost::PanelClosed);
    if (m_ProgressPlayComponent)
        m_CoinsRushProgressView->OnPlayButtonClicked.Subscribe(this, &CoinsRushPanelsHost::Play);
    if (m_StartView) {
        m_StartView->OnClose.Subscribe(this, &CoinsRushPanelsHost::PanelClosed);
        m_StartView->OnContinue.Subscribe(this, &CoinsRushPanelsHost::ShowProgress);
    }

    // A run or a replay goes straight to the progress panel, otherwise the start panel offers the
    // event. A host with neither to show closes at once.
    if (m_Presenter->IsCanShowCoinsRushProgressView())
        ShowProgress();
    else if (m_StartView) {
        m_StartView->Object().SetActive(true);
        m_StartView->Init(m_DisplayPlace);
    } else {
        ClosePopup();
    }
}

void CoinsRushPanelsHost::ShowProgress()
{
    m_CoinsRushProgressView->Object().SetActive(true);
    m_CoinsRushProgressView->Init(m_DisplayPlace);
}

void CoinsRushPanelsHost::PanelClosed()
{
    // One panel closing is not the end if another has opened meanwhile, as with start to progress
    // or progress to well-done.
    const bool any = (m_StartView && m_StartView->Object().IsActiveSelf())
        || m_CoinsRushProgressView->Object().IsActiveSelf() || m_WellDoneView->Object().IsActiveSelf();
    if (!any)
        ClosePopup();
}

void CoinsRushPanelsHost::Play()
{
    // Set before the panel closes, so the automatic display finds it when the popup ends and shows
    // nothing more at that place.
    m_CoinsRushSystem->SetIsPlayButtonPressed(true);
    m_CoinsRushProgressView->Close();
    m_ProgressPlayComponent->Navigate();
}

// The progress panel may already be gone here, in which case there is no open win to protect and
// the state counts as seen.
void CoinsRushPanelsHost::OnDestroy()
{
    if (!m_CoinsRushProgressView || !m_CoinsRushProgressView->HoldsUnsharedWin())
        m_Presenter->MarkEventStateSnapshotValueAsSeen();
}

void CoinsRushCooldownView::OnStart()
{
    m_CloseButton->OnClick.Subscribe(this, [this] { ClosePopup(); });
    // The popup has nothing left to say once the rest is over, so it closes without a tap.
    m_TimersProvider->OnCooldownEnded.Subscribe(this, [this] { ClosePopup(); });
    KeepCounting();
}

Task<> CoinsRushCooldownView::KeepCounting()
{
    for (;;) {
        // Rounded to the nearest second, so 59.6 seconds left are shown as 60.
        m_TimerText->SetText(Tools::View::TimeFormatTools::ToTimeString(
            std::round(m_TimersProvider->TimeSpanToCooldownEnd().TotalSeconds())));
        co_await Wait::NextWholeSecond();
    }
}

void CoinsRushInfoView::Construct(Container& container)
{
    m_Presenter = container.Instantiate<CoinsRushInfoViewPresenter>();
}

void CoinsRushInfoView::OnStart()
{
    m_CloseButton->OnClick.Subscribe(this, [this] { ClosePopup(); });
    // The same text appears twice, once on its own and once as the argument of a localized
    // sentence.
    const std::string amount = Amount(m_Presenter->CoinsWinAmount());
    m_CoinsWinAmount->SetText(amount);
    m_CoinsWinAmountPool->SetArgs(amount);
    m_CoinsWinAmountPool->UpdateView();
    SetArgs(*m_PlayerInfo, m_Presenter->MaxPlayersCount());
}

void CoinsRushIconView::Construct(Container& container, CoinsRushTimersProvider& timers)
{
    m_TimerProvider = &timers;
    m_Presenter = container.Instantiate<CoinsRushIconViewPresenter>();
}

Task<> CoinsRushIconView::InitAsync(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr viewData)
{
    co_await InitializeAttachedViews(std::move(viewData));
    UpdateView();
    KeepCounting();
    // Subscribed after the attached views are ready and the first update is done, so a change of
    // state cannot reach UpdateView too early.
    m_Presenter->OnEventStateChanged.Subscribe(this, &CoinsRushIconView::UpdateView);
    m_Presenter->OnEventStepChanged.Subscribe(this, &CoinsRushIconView::UpdateView);
}

void CoinsRushIconView::UpdateView()
{
    const auto show = [](const std::vector<SceneObject>& group, bool isShown) {
        for (const SceneObject& object : group)
            object.SetActive(isShown);
    };
    m_Button->SetInteractable(true);
    const bool ready = m_Presenter->IsEventStateReadyToLaunch();
    // Ready takes precedence over cooldown, and whatever is neither counts as progress, so exactly
    // one of the three groups is shown.
    const bool cooldown = !ready && m_Presenter->IsEventStateInCooldown();
    show(m_CooldownViews, cooldown);
    show(m_ReadyToLaunchViews, ready);
    show(m_ProgressViews, !ready && !cooldown);
    // A state made just now shows the times of the last beat, as it would have had it been made hidden.
    WriteTimes();
    // The progress controls are hidden in these two states and can keep their old values.
    if (ready || cooldown)
        return;
    const int step = m_Presenter->CurrentStep();
    const int winStep = m_Presenter->WinStep();
    m_ProgressText->SetText(ProgressText(step, winStep));
    // One of three levels fills a third of the bar. Without any stages the bar stays empty instead
    // of dividing by zero.
    m_ProgressImage->SetFillAmount(winStep > 0 ? static_cast<float>(step) / static_cast<float>(winStep) : 0);
    const bool lastChance = m_Presenter->IsEventStateLastChance();
    SceneObject(m_EventTimer.Get()).SetActive(!lastChance);
    m_LastChance.SetActive(lastChance);
}

// Writes the stored texts without reading the clock, so an update between two beats does not put
// the icon out of step.
void CoinsRushIconView::WriteTimes()
{
    if (m_CooldownTimer)
        m_CooldownTimer->SetText(m_CooldownTime);
    if (m_EventTimer)
        m_EventTimer->SetText(m_EventTime);
}

Task<> CoinsRushIconView::KeepCounting()
{
    for (;;) {
        // Read at whole seconds, to the nearest one: in step with the other countdowns on screen.
        m_CooldownTime = Tools::View::TimeFormatTools::ToTimeString(
            std::round(m_TimerProvider->TimeSpanToCooldownEnd().TotalSeconds()));
        m_EventTime =
            Tools::View::TimeFormatTools::ToTimeString(std::round(m_TimerProvider->TimeSpanToGameEnd().TotalSeconds()));
        WriteTimes();
        co_await Wait::NextWholeSecond();
    }
}

void CoinsRushMainWinPopupSubPopupView::Construct(Container& container)
{
    m_Presenter = container.Instantiate<CoinsRushMainViewPresenter>();
}

// Hides the panels and the listed scene objects, so nothing is visible before Process picks the
// first panel.
void CoinsRushMainWinPopupSubPopupView::Init()
{
    m_StartView->Object().SetActive(false);
    m_CoinsRushProgressView->Object().SetActive(false);
    m_WellDoneView->Object().SetActive(false);
    for (const SceneObject& object : m_ObjectToHide)
        object.SetActive(false);
}

// Ends after a fixed show time, not when the panels are finished; the end of the activity and the
// closing are reported by signals.
Task<> CoinsRushMainWinPopupSubPopupView::Process()
{
    m_StartView->OnClose.Subscribe(this, &CoinsRushMainWinPopupSubPopupView::PanelClosed);
    m_StartView->OnContinue.Subscribe(this, &CoinsRushMainWinPopupSubPopupView::ShowProgress);
    m_CoinsRushProgressView->OnClose.Subscribe(this, &CoinsRushMainWinPopupSubPopupView::PanelClosed);
    m_CoinsRushProgressView->OnAllActivityEnded.Subscribe(this, [this](bool isWin) {
        // A final win reports no end here: the well-done panel follows, and its closing leads to
        // OnClosed.
        if (isWin) {
            m_WellDoneView->Object().SetActive(true);
            m_WellDoneView->Init(std::nullopt);
        } else {
            OnAllActionsEnded.SafeInvoke(true);
        }
    });
    m_CoinsRushProgressView->OnPlayButtonClicked.Subscribe(this, [this] { OnNextLevelPressed.SafeInvoke(); });
    m_WellDoneView->OnClose.Subscribe(this, &CoinsRushMainWinPopupSubPopupView::PanelClosed);

    if (m_Presenter->IsCanShowCoinsRushProgressView())
        ShowProgress();
    else {
        m_StartView->Object().SetActive(true);
        m_StartView->Init(std::nullopt);
    }
    co_await Wait::Seconds(m_ShowTime);
}

// Init may already have locked the panel for the replay, so this second lock is the one that
// remains: the replay's unlock takes the count from 2 to 1 and the buttons stay disabled.
void CoinsRushMainWinPopupSubPopupView::ShowProgress()
{
    m_CoinsRushProgressView->Object().SetActive(true);
    m_CoinsRushProgressView->Init(std::nullopt);
    // The player leaves through the win popup's own buttons.
    m_CoinsRushProgressView->MakeUnInteractable();
}

void CoinsRushMainWinPopupSubPopupView::PanelClosed()
{
    if (!m_StartView->Object().IsActiveSelf() && !m_CoinsRushProgressView->Object().IsActiveSelf()
        && !m_WellDoneView->Object().IsActiveSelf())
        OnClosed.SafeInvoke();
}

// Unlike a panel's Close, which just deactivates, this destroys the whole object, and OnDestroy
// then settles the snapshots.
Task<> CoinsRushMainWinPopupSubPopupView::Hide()
{
    if (m_Animator) {
        m_Animator->SetTrigger("Hide");
        co_await Wait::Seconds(m_HideTime);
    }
    Object().Destroy();
}

void CoinsRushMainWinPopupSubPopupView::OnDestroy()
{
    // The same guard as in the main popup: a final win whose share has not been opened stays
    // unseen for the next view.
    if (!m_CoinsRushProgressView || !m_CoinsRushProgressView->HoldsUnsharedWin())
        m_Presenter->MarkEventStateSnapshotValueAsSeen();
}

void CoinsRushStartViewAnalytics::OnCreate()
{
    // Subscribed at creation, because the start panel sends this signal from its Init.
    m_CoinsRushStartView->OnPopupOpened.Subscribe(this, [this] {
        m_AnalyticsDataModelsProvider->SendPopupStartOpenedEvent(m_CoinsRushStartView->StartDisplayPlace());
    });
}

void MahjongGameInterruptionCoinsRushView::Construct(Container& container)
{
    m_Presenter = container.Instantiate<CoinsRushIconViewPresenter>();
}

void MahjongGameInterruptionCoinsRushView::OnStart()
{
    // Written once at the start; the row does not follow later changes of the step.
    m_ProgressText->SetText(ProgressText(m_Presenter->CurrentStep(), m_Presenter->WinStep()));
}

} // namespace Features::CoinsRush
