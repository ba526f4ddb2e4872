/*
 * Runs the start page, the match page with its rope and loss panels, and the reward and info
 * popups. The start and match pages share one close sequence, which hides the page, switches it
 * off and only then tells the host. Opening or refreshing the match page fills it from the table,
 * then settles the stage: a win leads through a reward popup to the table, a loss to a panel whose
 * closing closes the page. Countdown loops are started once per page, and Init must run on every
 * showing because it rearms the closing.
 */
#include "game/features/events/tugmatch/TugMatchConstants.h"
#include "game/features/events/tugmatch/views/TugMatchViews.h"
#include "game/features/player/profile/views/ProfileControls.h"
#include "game/utils/TimeFormatTools.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/platform/localization/views/Texts.h"

#include <cmath>

namespace Features::TugMatch {

REGISTER_QML_TYPE(TugMatchStartView)
REGISTER_QML_TYPE(TugMatchParticipantView)
REGISTER_QML_TYPE(TugMatchResultView)
REGISTER_QML_TYPE(TugMatchInfoView)
REGISTER_QML_TYPE(TugMatchTutorialComponentView)
REGISTER_QML_TYPE(TugMatchProgressView)
REGISTER_QML_TYPE(TugMatchRewardsView)

using namespace TugMatchViewConstants;
using namespace Kestrel::Platform::PopupManager;

namespace {

Logger& ViewLog()
{
    // Made on first use, once for each thread, and reused after that.
    static thread_local Logger logger = LoggerCreator::ForChannel(TugMatchConstants::LoggerChannel);
    return logger;
}

void LogFailure(const std::exception& error)
{
    ViewLog().Error("{0} | {1}", error.what(), Describe(error));
}

void SetActive(const std::vector<SceneObject>& objects, bool isActive)
{
    for (const SceneObject& object : objects)
        object.SetActive(isActive);
}

/// Fills `parent` with the views of these rewards, one after another.
/// Ends with the view that asked: the rewards' own flows go on after it, and its containers and fields with it.
Task<> CreateRewardViews(const Owner& view, IRewardsSystem* rewards, std::vector<Reward> list,
    std::function<SceneObject(const Reward&)> parent, std::string variant)
{
    // Held separately from the view, so it can still be asked after the view is gone. The list and
    // the callback are taken by value for the same reason: they must outlive each wait.
    const std::shared_ptr<Detail::Lifetime> lifetime = view.GetLifetime();
    for (const Reward& reward : list) {
        // Asked before parent(reward), whose callback reads the view's containers.
        if (lifetime->Ended)
            co_return;
        const auto container = co_await rewards->CreateAndFillContainer(reward.Type, parent(reward), variant);
        // The view may have ended during the wait, and the container would have gone with it.
        if (lifetime->Ended)
            co_return;
        // A reward without a container is skipped, and the ones after it are still made.
        if (container)
            container->SetValue(reward.Amount);
    }
}

} // namespace

void TugMatchMainPopUpComponent::AddListeners()
{
    if (m_CloseButton)
        m_CloseButton->OnClick.Subscribe(this, [this] { Close(); });
}

void TugMatchMainPopUpComponent::Init(std::optional<std::string> displayPlace, std::string mainPopupPath)
{
    // Rearms Close, which works once per showing. A page shown again without Init could not be
    // closed.
    m_AlreadyClosed = false;
    m_DisplayPlace = std::move(displayPlace);
    m_MainPopupPath = std::move(mainPopupPath);
}

// Several events can ask for the same closing, such as the cross, the start button and a change of
// state. The first caller carries it through and later ones return at once, until Init rearms it.
Task<> TugMatchMainPopUpComponent::Close()
{
    if (std::exchange(m_AlreadyClosed, true))
        co_return;
    // The page's own step before hiding, run while the page is still active. The table uses it to
    // let the next page open first.
    co_await CloseAwaiter();
    // A page that is not shown, as the start page behind another when the event becomes ready, has nothing to hide:
    // its animator would keep the trigger and play it when the page is next shown, hiding it as it opens.
    if (m_Animator && Object().IsActive()) {
        m_Animator->SetTrigger("Hide");
        co_await Wait::Seconds(m_CloseTime);
    }
    // Off before OnClose, because the hosts decide whether to close their popup by asking which
    // pages are still active.
    Object().SetActive(false);
    OnClose.SafeInvoke();
}

void TugMatchMainPopUpComponent::MakeUnInteractable()
{
    if (m_CloseButton)
        m_CloseButton->SetInteractable(false);
}

void TugMatchMainPopUpComponent::MakeInteractable()
{
    if (m_CloseButton)
        m_CloseButton->SetInteractable(true);
}

void TugMatchStartView::AddListeners()
{
    TugMatchMainPopUpComponent::AddListeners();
    // The base class subscribes the closing itself. This handler only adds the decline.
    if (const auto close = CloseButtonOrNone())
        close->OnClick.Subscribe(this, [this] {
            // Only a ready event is declined, one cooling down was not on offer; and one opening counts once, however
            // often the cross is tapped while the page hides.
            if (m_Data->ReadyToLaunch() && !std::exchange(m_Declined, true))
                m_Service->DeclineEvent();
        });
    m_StartButton->OnClick.Subscribe(this, &TugMatchStartView::Start);
    // A page left open through the cooldown closes when the event turns ready, and the host's
    // OnClose handler then chooses the page again.
    m_Data->OnEventStateChanged.Subscribe(this, [this](TugMatchEventState) {
        if (m_Data->ReadyToLaunch())
            Close();
    });
    m_Internet->OnInternetConnectionStateChanged.Subscribe(this, [this](bool isOnline) {
        // Only a real change of connection chooses the page again. A repeated report is ignored.
        if (std::exchange(m_IsOnline, isOnline) != isOnline)
            ChoosePage();
    });
}

void TugMatchStartView::Init(std::optional<std::string> displayPlace, std::string mainPopupPath)
{
    TugMatchMainPopUpComponent::Init(std::move(displayPlace), std::move(mainPopupPath));
    // The close is the popup's, shared with the other pages: one that showed a loss beside this one switched it off.
    MakeInteractable();
    // A new opening may be declined again.
    m_Declined = false;
    m_IsOnline = m_Internet->HasAccessToInternet();
    ChoosePage();
    FillRewards();
    // The loop does not end by itself, so a second Init must not start another one beside it.
    if (!std::exchange(m_Counting, true))
        KeepCounting();
    // Raised last, when the display place is stored and the page is chosen, as listeners read both
    // the place and the event state.
    OnPopupOpened.SafeInvoke();
}

// Shows one of three looks, with being offline ahead of the event state. It runs on opening and on
// each change of connection.
void TugMatchStartView::ChoosePage()
{
    if (!m_Internet->HasAccessToInternet()) {
        SetActive(m_ReadyPage, false);
        SetActive(m_CooldownPage, false);
        SetActive(m_OfflinePage, true);
    } else if (m_Data->ReadyToLaunch()) {
        SetActive(m_CooldownPage, false);
        SetActive(m_OfflinePage, false);
        SetActive(m_ReadyPage, true);
    } else if (m_Data->OnCooldown()) {
        SetActive(m_ReadyPage, false);
        SetActive(m_OfflinePage, false);
        SetActive(m_CooldownPage, true);
    } else {
        // The event is neither on offer nor cooling down, as during a search or a match, so this
        // page has nothing to show.
        Close();
    }
}

Task<> TugMatchStartView::FillRewards()
{
    try {
        // A fade still running from an earlier opening would bring the group into view while its
        // containers are being refilled.
        m_Fade.Kill();
        m_RewardsFadeGroup.Item()->setOpacity(0);
        m_RewardsTopContainer.DestroyChildren();
        m_RewardsBottomContainer.DestroyChildren();
        co_await CreateRewardViews(
            *this, m_Rewards, m_RewardsProvider->GetAllRewards(),
            [this](const Reward& reward) {
                // Types listed in m_TopContainerRewards go to the top container and the rest to
                // the bottom one.
                return std::ranges::find(m_TopContainerRewards, reward.Type) != m_TopContainerRewards.end()
                    ? m_RewardsTopContainer
                    : m_RewardsBottomContainer;
            },
            GeneralRewards);
        // The layouts are rebuilt a frame after the views were made, and the fade starts after
        // that, so the rearranging happens unseen.
        co_await Wait::NextFrame();
        m_RewardsTopContainer.RebuildLayout();
        m_RewardsBottomContainer.RebuildLayout();
        m_Fade = Tweens::Fade(m_RewardsFadeGroup, 1, 0.5f).SetOwner(this);
    } catch (const std::exception& error) {
        // Init does not await this task, so the failure is logged here before it is passed on.
        LogFailure(error);
        throw;
    }
}

Task<> TugMatchStartView::KeepCounting()
{
    for (;;) {
        // Read at whole seconds, to the nearest one: in step with the other countdowns on screen.
        m_CooldownTimerText->SetText(
            Tools::View::TimeFormatTools::ToTimeString(std::round(m_Timers->TimeSpanToCooldownEnd().TotalSeconds())));
        co_await Wait::NextWholeSecond();
    }
}

void TugMatchStartView::Start()
{
    // The page is also open during the cooldown, when a start must do nothing.
    if (!m_Data->ReadyToLaunch())
        return;
    // The order matters. The search begins first, so the host chooses its page by the new state.
    // The host is told while this page is still active, so it keeps its popup open. The page hides
    // last.
    m_Service->StartSearch();
    OnStartClicked.SafeInvoke();
    Close();
}

void TugMatchParticipantView::SetMemberView(
    const Profile::ProfileAvatarData& avatar, const Profile::ProfileColor& theme)
{
    m_Icon->SetSource(avatar.Avatar);
    for (const auto& graphic : m_Themes)
        graphic->SetColor(Profile::ToQColor(theme));
    m_AvatarBackground->SetColor(Profile::ToQColor(avatar.AvatarBackground));
}

// The player's looks come from the profile itself, an opponent's are looked up by the ids in its
// model. A participant with neither leaves the view as it was.
void ShowLooks(
    TugMatchParticipantView& view, const TugMatchGameParticipant& participant, Profile::IProfileSystem& profile)
{
    if (participant.IsPlayer()) {
        view.SetMemberView(profile.GetAvatarData(), profile.GetThemeColor());
    } else if (const auto looks = participant.TryGetModel<TugMatchOpponentModel>()) {
        view.SetMemberView(profile.GetAvatarDataById(looks->AvatarId()), profile.GetThemeColorById(looks->ThemeId()));
    }
}

Task<> TugMatchResultView::SubscribeTouchAction()
{
    // Each showing closes once: a panel shown again for the next match on the same page must close again.
    m_IsInClosing = false;
    // Taps are accepted only after the panel has been on screen for the show time.
    co_await Wait::Seconds(m_ShowTime);
    // With the lock set, this method never makes the panel answer a tap.
    if (m_LockTouchClose)
        co_return;
    // Removes the handler of an earlier showing, or they would pile up with each loss shown on the
    // same page.
    m_TouchAction->OnClick.Unsubscribe(this);
    m_TouchAction->OnClick.Subscribe(this, [this] { Closing(); });
    m_TouchAction->SetInteractable(true);
}

// Moves the participants into the panel's container for the time of the showing and notes where
// each came from. ReturnParticipants undoes it when the page is next initialised.
void TugMatchResultView::ReParentParticipants()
{
    if (!m_Container)
        return;
    for (const SceneObject& participant : m_Participants) {
        // One already inside keeps its first note. A second would name the container itself as its
        // home, and it would never get back to the rope.
        if (participant.Parent().Item() == m_Container.Item())
            continue;
        // Noted before SetParent, which replaces the parent being noted.
        m_Homes.emplace_back(participant, participant.Parent());
        participant.SetParent(m_Container, Keep::LocalPosition);
    }
}

void TugMatchResultView::ReturnParticipants()
{
    // The list is emptied as it is taken, so calling this again, or without a loss before it,
    // moves nothing.
    for (const auto& [participant, home] : std::exchange(m_Homes, {})) {
        // Either object may be gone by the time of the next match.
        if (participant && home)
            participant.SetParent(home, Keep::LocalPosition);
    }
}

Task<> TugMatchResultView::Closing()
{
    // Further taps while the panel hides must not start a second closing.
    if (std::exchange(m_IsInClosing, true))
        co_return;
    m_TouchAction->SetInteractable(false);
    if (m_Animator)
        m_Animator->SetTrigger("Hide");
    co_await Wait::Seconds(m_CloseTime);
    Object().SetActive(false);
    // The match page listens to this and closes itself in turn.
    OnClose.SafeInvoke();
}

void TugMatchInfoView::OnCreate()
{
    m_TouchAction->OnClick.Subscribe(this, [this] { m_Popups->ClosePopup(InfoPopupPath); });
}

void TugMatchTutorialComponentView::OnEnable()
{
    if (IsTutorialPassed())
        return;
    m_Service->IsCanShowTutorial = true;
    StartTutorial();
}

void TugMatchTutorialComponentView::OnDisable()
{
    // Lowered on every disable, whether or not OnEnable had raised it.
    m_Service->IsCanShowTutorial = false;
}

void TugMatchTutorialComponentView::StopForLoss()
{
    m_Service->IsCanShowTutorial = false;
    // Only this event's own tutorial is ended. Another feature's tutorial may be on screen and
    // goes on, and there may be no current level at all.
    const auto level = IsHasTutorial() ? TutorialSystem().GetCurrentLevel() : nullptr;
    if (level && level->Id() == TugMatchConstants::EventId)
        TutorialSystem().TerminateTutorial();
}

void TugMatchProgressView::AddListeners()
{
    TugMatchMainPopUpComponent::AddListeners();
    // Closing either loss panel closes the whole page, as the match behind it is over.
    for (const auto& result : {m_LoseByTime, m_LoseByOpponent})
        result->OnClose.Subscribe(this, [this] { Close(); });
    // Called for every change of state. ShowLoss itself picks out the loss.
    m_Data->OnEventStateChanged.Subscribe(this, &TugMatchProgressView::ShowLoss);
    m_InfoButton->OnClick.Subscribe(this, &TugMatchProgressView::OpenInfo);
    // False asks for the table as it stands. StageWon passes true to have the step to the next
    // stage played.
    m_TableButton->OnClick.Subscribe(this, [this] { OnOpenTableClicked.SafeInvoke(false); });
}

void TugMatchProgressView::SetInteractable(bool interactable)
{
    m_InfoButton->SetInteractable(interactable);
    m_TableButton->SetInteractable(interactable);
    for (const auto& play : m_PlayButtons)
        play->SetInteractable(interactable);
}

void TugMatchProgressView::MakeUnInteractable()
{
    // The close button belongs to the base class and the other buttons to this one, so both parts
    // are needed to lock the page.
    TugMatchMainPopUpComponent::MakeUnInteractable();
    SetInteractable(false);
}

void TugMatchProgressView::MakeInteractable()
{
    TugMatchMainPopUpComponent::MakeInteractable();
    SetInteractable(true);
}

void TugMatchProgressView::Init(std::optional<std::string> displayPlace, std::string mainPopupPath)
{
    TugMatchMainPopUpComponent::Init(std::move(displayPlace), std::move(mainPopupPath));
    // Shown again in the same popup after a loss, as the next match, it has both sides of the rope again.
    for (const auto& result : {m_LoseByTime, m_LoseByOpponent})
        result->ReturnParticipants();
    // Before Refresh, which reads the participants, the stage and the event state.
    m_Service->StartGame();
    // Kept from the first showing only: after that the label holds a number in place of {0}.
    if (m_BaseStageText.empty())
        m_BaseStageText = m_Stage->Text();
    Refresh();
}

// Refreshes a page that is already open, without the steps of Init: the game is not started again
// and the close guard is left as it is.
void TugMatchProgressView::UpdateView()
{
    SetTrigger("Idle");
    Refresh();
}

void TugMatchProgressView::Refresh()
{
    // The offline view waits until the tutorial is passed. The page is still filled in the lines
    // below.
    if (!m_Internet->HasAccessToInternet() && m_TutorialComponentView->IsPassed()) {
        m_OfflineView.SetActive(true);
        SetActive(m_ViewToOff, false);
    }
    const auto& participants = m_Participants->Participants();
    m_PlayerModel = FindFirst(participants, TugMatchParticipantType::Player);
    // The opponent is the bot whose seat has the same PairId as the player's. Without a player's
    // seat there is no pair to look for.
    if (const auto seat = m_PlayerModel ? m_PlayerModel->TryGetModel<TugMatchParticipantTableModel>() : nullptr) {
        for (const auto& participant : participants) {
            const auto other = participant->TryGetModel<TugMatchParticipantTableModel>();
            if (participant->IsBot() && other && other->PairId() == seat->PairId()) {
                m_OpponentModel = participant;
                break;
            }
        }
    }
    const int stage = m_Table->Stage();
    m_Stage->SetText(Strings::Replace(m_BaseStageText, "{0}", ToText(stage + 1)));
    if (!std::exchange(m_Counting, true))
        KeepCounting();
    SetActive(m_RewardsBoxes, false);
    // The stage can run past the boxes: with 4 of them, stage 3 lights the last and stage 4 lights
    // none.
    if (stage >= 0 && stage < static_cast<int>(m_RewardsBoxes.size()))
        m_RewardsBoxes[static_cast<std::size_t>(stage)].SetActive(true);
    if (m_PlayerModel)
        ShowLooks(*m_Player, *m_PlayerModel, *m_Profile);
    // A player who has not named the profile yet is still somebody on the rope.
    const std::string name = m_ProfileService->GetName();
    m_PlayerName->SetText(name.empty() ? Kestrel::Texts::Get("tugMatchYou") : name);
    if (m_OpponentModel) {
        ShowLooks(*m_Opponent, *m_OpponentModel, *m_Profile);
        if (const auto looks = m_OpponentModel->TryGetModel<TugMatchOpponentModel>())
            m_OpponentName->SetText(looks->Name());
    }
    FillRewards();
    ShowCounts();
    // Last, because it may move the table on to the next stage, while the counts above are those
    // of the stage just played.
    ProcessStage();
}

Task<> TugMatchProgressView::KeepCounting()
{
    for (;;) {
        m_Timer->SetText(
            Tools::View::TimeFormatTools::ToTimeString(std::round(m_Timers->TimeSpanToGameEnd().TotalSeconds())));
        co_await Wait::NextWholeSecond();
    }
}

Task<> TugMatchProgressView::FillRewards()
{
    try {
        // Runs on every refresh, so the views of the previous one are removed first.
        m_RewardsContainer.DestroyChildren();
        co_await CreateRewardViews(
            *this, m_Rewards, m_RewardsProvider->GetStageRewards(m_Table->Stage()),
            [this](const Reward&) { return m_RewardsContainer; }, GeneralRewards);
        co_await Wait::NextFrame();
        m_RewardsContainer.RebuildLayout();
    } catch (const std::exception& error) {
        LogFailure(error);
        throw;
    }
}

void TugMatchProgressView::ShowCounts()
{
    // A match that is decided already is only shown: the bot's clock stands still.
    if (m_Data->InGame())
        m_Bot->UpdateLevelsCountPassed();
    m_Table->AdjustPlayerAndBotPoints();
    const auto player = m_PlayerModel ? m_PlayerModel->TryGetModel<TugMatchParticipantTableModel>() : nullptr;
    const auto opponent = m_OpponentModel ? m_OpponentModel->TryGetModel<TugMatchParticipantTableModel>() : nullptr;
    // Without both seats there is nothing to compare, and the texts and the rope stay as they
    // were.
    if (!player || !opponent)
        return;
    const int p = player->WinCount();
    const int o = opponent->WinCount();
    // At least 1, as it divides below.
    const int t = std::max(1, m_Table->WinCount());
    m_PlayerProgressText->SetText(ProgressText(p, m_Table->WinCount()));
    m_OpponentProgressText->SetText(ProgressText(o, m_Table->WinCount()));
    const double z = m_ZeroLength;
    // The lead as a share of the wins needed, in units of the bar's even length. With 3 wins to 1,
    // 5 needed and an even length of 100, d is 2 / 5 * 100 = 40, so the bars are 140 and 60 wide
    // and still make 200 together.
    const double d = static_cast<double>(p - o) / t * z;
    m_PlayerBar.SetSize({z + d, m_PlayerBar.Size().height()});
    m_OpponentBar.SetSize({z - d, m_PlayerBar.Size().height()});
    // The separator's middle sits d away from the parent's middle. In a parent 300 wide, a
    // separator 20 wide with d = 40 starts at 150 + 40 - 10 = 180.
    m_Separator.SetPosition(
        {m_Separator.Parent().Size().width() / 2 + d - m_Separator.Size().width() / 2, m_Separator.Position().y()});
    // The rope is pulled only while the stage is open and one side leads. An even score, or a side
    // that has reached the target, sets no trigger here.
    if (o != t && p != o && p != t)
        SetTrigger(p > o ? "PlayerPull" : "EnemyPull");
}

Task<> TugMatchProgressView::ProcessStage()
{
    // A refresh during a run, such as one waiting on the reward popup, must not settle the stage
    // again.
    if (std::exchange(m_Processing, true))
        co_return;
    // Clears the flag however the run ends, by return or by exception.
    ScopeGuard done([this] { m_Processing = false; });
    // Only deciding the stage is one at a time. The pause before the end of the activity waits for any tutorial on
    // the screen, which may be another feature's that stays for long: the next refresh processes the stage again,
    // or a page shown once more after a loss would never take a tap.
    const auto endActivity = [this, &done]() -> Task<> {
        // The guard lives until this run ends, after the wait. By then a later run may hold the
        // flag, and the guard would clear it too early.
        done.Dismiss();
        m_Processing = false;
        return EndActivity();
    };
    // A match lost while no page was open is only shown now: it was decided once already.
    if (m_Data->Loser() && !m_Data->InGame()) {
        MakeInteractable();
        ShowLoss(TugMatchEventState::LoseGame);
        co_await endActivity();
        co_return;
    }
    // Remembered because a win shows only as a stage that differs after m_Game->ProcessStage().
    const int stage = m_Table->Stage();
    try {
        m_Game->ProcessStage();
    } catch (const std::exception& error) {
        // A failure is logged and the stage compared all the same. If it has not moved, the page
        // stays usable as after any undecided round.
        LogFailure(error);
    }
    if (m_Table->Stage() == stage) {
        MakeInteractable();
        // The state still says a match is on but its time has run out, so the service is told.
        if (m_Data->InGame() && !m_Timers->IsInGame())
            m_Service->GameTimeEnded();
        co_await endActivity();
        co_return;
    }
    // Awaited with the flag still set, so nothing processes the stage until the win has been
    // shown.
    co_await StageWon();
}

Task<> TugMatchProgressView::EndActivity()
{
    co_await Wait::Seconds(m_AllActivityEndedWaitTime);
    if (m_TutorialComponentView->IsHasTutorial()) {
        if (m_ButtonsGroup)
            m_ButtonsGroup.SetActive(true);
        // The signal below waits until no tutorial is left.
        co_await Wait::Until([this] { return !m_TutorialComponentView->IsHasTutorial(); });
    }
    OnAllActivityEnded.SafeInvoke();
}

Task<> TugMatchProgressView::StageWon()
{
    MakeUnInteractable();
    try {
        SetTrigger("Win");
        co_await Wait::Seconds(m_WinStageAnimTime);
        const int stage = m_Table->Stage();
        // The stage has moved on already, so it counts the stages won: 2 opens the middle popup, 3
        // the big one and anything else the small one.
        const char* key = stage == 3 ? BigRewardPopupPath : stage == 2 ? MidRewardPopupPath : SmallRewardPopupPath;
        const PopupPtr popup = m_Popups->ShowPopup(key, ShowParams::Silent(PopupLayers::Game), MainPopupPath());
        // Thrown so that a popup that did not open takes the same way out as other failures, with
        // the page unlocked.
        if (!popup)
            throw Exception(Format("The reward popup {0} did not open", key));
        // The table must not open until the player has closed the reward popup.
        co_await popup->WaitDisposed();
    } catch (const std::exception& error) {
        // The round is won and paid already: the player must still be able to go on, or to close.
        LogFailure(error);
        MakeInteractable();
        OnAllActivityEnded.SafeInvoke();
        co_return;
    }
    MakeInteractable();
    // With the match still on, the player goes to the table to see the step to the next stage.
    // Otherwise there is no next stage to show and the page closes.
    if (m_Data->InGame()) {
        OnOpenTableClicked.SafeInvoke(true);
    } else {
        Close();
        OnAllActivityEnded.SafeInvoke();
    }
}

void TugMatchProgressView::ShowLoss(TugMatchEventState state)
{
    // On a page that is not shown the loss is left in place, not deleted, and ProcessStage shows
    // it when the page is next opened.
    if (state != TugMatchEventState::LoseGame || !Object().IsActive())
        return;
    MakeUnInteractable();
    // Its Play would start nothing now, and the tutorial would hide the way on.
    m_TutorialComponentView->StopForLoss();
    // If the match clock is still running, the opponent got there first. If it has run out, the
    // loss is by time.
    const bool byOpponent = m_Timers->IsInGame();
    SetTrigger(byOpponent ? "Lose" : "Tie");
    const auto& result = byOpponent ? m_LoseByOpponent : m_LoseByTime;
    result->Object().SetActive(true);
    result->SubscribeTouchAction();
    result->ReParentParticipants();
    // The loss has been shown now. Left in place, it would make ChoosePage pick this page again.
    if (m_Data->Loser())
        m_Data->DeleteLoser();
}

void TugMatchProgressView::OpenInfo()
{
    m_Popups->ShowPopup(InfoPopupPath, ShowParams::Silent(PopupLayers::Game), MainPopupPath());
}

void TugMatchRewardsView::OnCreate()
{
    m_TouchAction->OnClick.Subscribe(this, &TugMatchRewardsView::Closing);
}

void TugMatchRewardsView::OnStart()
{
    // Neither task is awaited, so the fade keeps its own timing and does not wait for the views to
    // be made.
    BuildRewards();
    ShowRewards();
}

Task<> TugMatchRewardsView::BuildRewards()
{
    try {
        // This popup opens after the table has moved on, so the stage just won is one back: at
        // stage 2 it shows the rewards of stage 1.
        co_await CreateRewardViews(
            *this, m_Rewards, m_RewardsProvider->GetStageRewards(m_Table->Stage() - 1),
            [this](const Reward&) { return m_RewardsContainer; }, RewardPopupRewards);
        co_await Wait::NextFrame();
        m_RewardsContainer.RebuildLayout();
    } catch (const std::exception& error) {
        ViewLog().Error("{0}", error.what());
        throw;
    }
}

Task<> TugMatchRewardsView::ShowRewards()
{
    // Hidden at once, before the wait, so the rewards are not seen ahead of their fade.
    m_FadeGroup.Item()->setOpacity(0);
    co_await Wait::Seconds(m_RewardPreShowTime);
    m_Tweener = Tweens::Fade(m_FadeGroup, 1, m_RewardShowTime).SetOwner(this);
}

void TugMatchRewardsView::Closing()
{
    // The choice must match the one in StageWon, or the popup would ask to close a path it was not
    // opened under.
    m_Popups->ClosePopup(m_PopupType == 3 ? BigRewardPopupPath
            : m_PopupType == 2            ? MidRewardPopupPath
                                          : SmallRewardPopupPath);
}

} // namespace Features::TugMatch
