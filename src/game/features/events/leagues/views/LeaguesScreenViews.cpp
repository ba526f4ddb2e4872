/*
 * Drives the parts of the league feature on the lobby and the main screen: icon, button, timer,
 * badge, results, banner, table and garden progress. Most of them listen to the league system,
 * which announces the start and the finish of each transformation, and they answer with a task for
 * the time their part takes. The progress controller chains three transformations for each garden
 * checkpoint, passing the remaining progress along as JSON, and the progress view plays the ones
 * that concern the bar and the boxes. Parts that may be shown later fill themselves while still
 * hidden. Observed scores and collected rewards are saved before their animation or popup, so an
 * interrupted step is not repeated.
 */
#include "game/features/events/leagues/views/LeaguesScreenViews.h"

#include "engine/scene/Input.h"
#include "engine/scene/pictures/RasterAhead.h"
#include "engine/scene/tweens/Tweens.h"
#include "game/features/events/leagues/LeaguesConstants.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/platform/localization/views/Texts.h"
#include "kestrel/template/ui/TimeLeftText.h"

namespace Features::Leagues {

using enum LeaguesSystemTransformation;

REGISTER_QML_TYPE(LeaguesIconsView)
REGISTER_QML_TYPE(LeaguesLobbyButtonUnavailableSetter)
REGISTER_QML_TYPE(LeaguesEndTimer)
REGISTER_QML_TYPE(LeaguesLobbyNotification)
REGISTER_QML_TYPE(LeaguesLobbyFinishPopupDisplayController)
REGISTER_QML_TYPE(LeaguesMainScreenAdsBannerRemoval)
REGISTER_QML_TYPE(LeaguesMainScreenMembersSizeControl)
REGISTER_QML_TYPE(LeaguesMainScreenMembersSizeControlClicker)
REGISTER_QML_TYPE(LeaguesMainScreenMembersUpdater)
REGISTER_QML_TYPE(LeaguesMainScreenOfflineUiSwitcher)
REGISTER_QML_TYPE(LeaguesMainScreenCountLabel)
REGISTER_QML_TYPE(LeaguesMainScreenProgressView)

namespace {

/// During a tutorial the screen shows its online form.
bool ShowsOnline(ILeaguesService& leagues, Kestrel::Template::Features::Tutorial::ITutorialService& tutorials)
{
    return leagues.IsOnline() || tutorials.CurrentTutorial() != nullptr;
}

} // namespace

// The league's icon.

void LeaguesIconsView::OnCreate()
{
    // A manual icon may get its league before it is created. In that case it is left as
    // SetLeagueIcon set it; otherwise it starts hidden.
    if (!m_Manual || !m_IsValueSet)
        SceneObject(m_Icon.Get()).SetActive(false);
    // Already while what shows it is hidden, so that it is drawn ahead of its showing with the rest.
    if (!m_Manual)
        Show(m_Leagues->GetLeagueType());
}

void LeaguesIconsView::OnStart()
{
    if (m_Manual)
        return;
    // Repeated from OnCreate, since the league may have changed between creation and start; from
    // here on the subscription keeps the icon current.
    Show(m_Leagues->GetLeagueType());
    m_Leagues->OnNewLeagueStarted.Subscribe(this, [this] { Show(m_Leagues->GetLeagueType()); });
}

void LeaguesIconsView::SetLeagueIcon(const std::string& league)
{
    // An automatic icon follows the current league and ignores leagues given from outside.
    if (!m_Manual)
        return;
    m_IsValueSet = true;
    Show(league);
}

// The shift picks a league relative to the given one. Where there is none, the icon is hidden and
// its old picture and name are left as they are. A result of "Gold" would load
// "Leagues/Icons/Gold" and the text "leagueGold".
void LeaguesIconsView::Show(const std::string& league)
{
    const auto shown = m_Leagues->GetLeagueTypeWithShift(league, m_Shift, m_AlwaysHaveLeague);
    SceneObject(m_Icon.Get()).SetActive(shown.has_value() && !shown->empty());
    if (!shown || shown->empty())
        return;
    m_Icon->SetSource("Leagues/Icons/" + *shown);
    if (m_NameText)
        m_NameText->SetText(Kestrel::Platform::Localization::Texts::Get("league" + *shown));
}

// The lobby's button.

void LeaguesLobbyButtonUnavailableSetter::OnStart()
{
    m_Leagues->OnNewLeagueStarted.Subscribe(this, [this] { Refresh(); });
    m_Internet->OnInternetConnectionStateChanged.Subscribe(this, [this](bool) { Refresh(); });
    Refresh();
}

// At most one of the two buttons shows. Before a league starts both are hidden; after that the
// grey one stands in while the device is offline and the league tutorial has not been passed.
void LeaguesLobbyButtonUnavailableSetter::Refresh()
{
    const bool started = m_Leagues->Started();
    const bool available = m_Leagues->IsOnline() || m_Tutorials->IsTutorialPassed(LeaguesConstants::TutorialLeaguesId);
    m_Button.SetActive(started && available);
    m_GreyButton.SetActive(started && !available);
}

// The time left.

void LeaguesEndTimer::OnCreate()
{
    // 0 means neither look has been chosen yet, 1 is the days text and 2 the clock. Starting at 0
    // makes the first tick set which of the two objects is visible.
    m_TimerState = 0;
    m_TimerText->SetText("--:--:--");
    // Already while what shows it is hidden, so that it is drawn ahead of its showing with the rest.
    OnLeagueTimerTick(m_Time->GetSecondsToLeagueFinish());
}

void LeaguesEndTimer::OnStart()
{
    m_Time->OnLeagueTimerTick.Subscribe(this, [this](std::int64_t left) { OnLeagueTimerTick(left); });
    OnLeagueTimerTick(m_Time->GetSecondsToLeagueFinish());
}

void LeaguesEndTimer::OnLeagueTimerTick(std::int64_t timeLeft)
{
    // A league that is already over gives a negative time, which is shown as zero.
    const std::int64_t left = std::max<std::int64_t>(timeLeft, 0);
    // Whole days, rounded down: 100000 seconds show as 1 day, while 86399 give 0 days and switch
    // to the clock.
    const std::int64_t days = left / 86400;
    if (days < 1) {
        // The objects are switched on a change of look, not on every tick; the text itself is
        // updated each time.
        if (m_TimerState != 2) {
            m_TimerState = 2;
            SceneObject(m_TimerText.Get()).SetActive(true);
            m_DaysText->Object().SetActive(false);
        }
        m_TimerText->SetText(Kestrel::Template::UI::ClockText(left));
        return;
    }
    if (m_TimerState != 1) {
        m_TimerState = 1;
        SceneObject(m_TimerText.Get()).SetActive(false);
        m_DaysText->Object().SetActive(true);
    }
    m_DaysText->SetArgs(days);
    m_DaysText->UpdateView();
}

// The badge.

void LeaguesLobbyNotification::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    m_Badge.SetActive(false);
}

void LeaguesLobbyNotification::OnStart()
{
    m_Leagues->OnNewLeagueStarted.Subscribe(this, [this] { UpdateNotifier(); });
    UpdateNotifier();
}

std::optional<Task<>> LeaguesLobbyNotification::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    // Counted again as the league screen closes, because the steps played there have used up
    // checkpoints the badge was counting.
    if (transformation == CloseLeagueScreen)
        UpdateNotifier();
    return Task<>{};
}

void LeaguesLobbyNotification::UpdateNotifier()
{
    if (!m_Leagues->Started())
        return;
    // The live totals count, also offline.
    const auto progress = m_Gardens->AnalyzeProgress(
        m_Leagues->GetLeagueType(), m_Leagues->GetLeagueNumber(), m_Leagues->GetParticipants(), true);
    // A checkpoint can carry a garden stage, rewards or both. The larger of the two counts is
    // shown instead of their sum, so that three stages of which one also pays give 3 and not 4.
    long stages = 0;
    long rewards = 0;
    if (progress) {
        stages = std::ranges::count_if(
            progress->AvailableCheckpoints, [](const auto& point) { return point.GardenStageIndex != -1; });
        rewards = std::ranges::count_if(
            progress->AvailableCheckpoints, [](const auto& point) { return point.Rewards.has_value(); });
    }
    m_Count = std::max(stages, rewards);
    m_Badge.SetActive(m_Count != 0);
    if (m_Count != 0)
        m_BadgeText->SetText(std::to_string(m_Count));
}

// The results.

void LeaguesLobbyFinishPopupDisplayController::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    m_Leagues->OnNewLeagueStarted.Subscribe(this, [this] { Check(); });
}

std::optional<Task<>> LeaguesLobbyFinishPopupDisplayController::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    // Remembers that the league screen is open, from the start of its opening to the end of its
    // closing. Check has to close it before the results can show.
    if (transformation == OpenLeagueScreen)
        m_NeedExitLeagueScreen = true;
    ++m_TransformationCounter;
    return Task<>{};
}

std::optional<Task<>> LeaguesLobbyFinishPopupDisplayController::FinishTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation == CloseLeagueScreen)
        m_NeedExitLeagueScreen = false;
    // A finish whose start was not heard would take the counter to -1. It is set back to 0 because
    // Check compares it with exactly 0 and would then refuse to run.
    if (--m_TransformationCounter <= 0) {
        m_TransformationCounter = 0;
        Check();
    }
    return Task<>{};
}

Task<> LeaguesLobbyFinishPopupDisplayController::Check()
{
    // One check at a time: a second one would show the same results again.
    if (m_Checking)
        co_return;
    m_Checking = true;
    ScopeGuard done([this] { m_Checking = false; });
    // Gives a transformation that follows directly on the one just finished a frame to start and
    // raise the counter, which ends the loop below.
    co_await Wait::NextFrame();
    // After each wait the loop begins again from the top, because a popup, a display or a
    // transformation may have appeared in the meantime. If it ends because a transformation is
    // running, that one's finish calls Check again.
    while (m_TransformationCounter == 0 && m_History->HasIds()) {
        if (m_Popups->HasPopups()) {
            co_await Wait::Until([this] { return !m_Popups->HasPopups(); });
            co_await Wait::NextFrame();
            continue;
        }
        if (m_Display->IsDisplaying()) {
            co_await Wait::Until([this] { return !m_Display->IsDisplaying(); });
            co_await Wait::NextFrame();
            continue;
        }
        if (m_NeedExitLeagueScreen) {
            // The end of the closing brings the check back.
            LeaguesSystem()->InitiateTransformation(CloseLeagueScreen);
            co_return;
        }
        // The checking flag stays set until these popups are done, so a new league or a finished
        // transformation meanwhile does not open them twice.
        co_await m_PopupsSystem->ShowLeaguesFinishPopups();
        co_return;
    }
}

// The banner.

std::optional<Task<>> LeaguesMainScreenAdsBannerRemoval::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation == OpenLeagueScreen)
        m_Ads->BlockBannerForReason("Leagues");
    return Task<>{};
}

std::optional<Task<>> LeaguesMainScreenAdsBannerRemoval::FinishTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation == CloseLeagueScreen)
        m_Ads->UnblockBannerForReason("Leagues");
    return Task<>{};
}

void LeaguesMainScreenAdsBannerRemoval::OnDestroy()
{
    // The screen can be destroyed without a finished closing, and the block would then outlive it.
    m_Ads->UnblockBannerForReason("Leagues");
    LeaguesTransformationActorComponent::OnDestroy();
}

// The table's size.

void LeaguesMainScreenMembersSizeControl::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    auto& input = Input::Current();
    input.Pressed.Subscribe(this, [this](const PointerEvent& event) {
        // A drag counts when it begins inside the table while the league screen is open. Where the
        // pointer goes afterwards does not matter.
        m_Pressed = m_ActionEnabled && IsActiveAndEnabled() && Object().WorldRect().contains(event.X, event.Y);
        m_PressY = event.Y;
    });
    input.Released.Subscribe(this, [this](const PointerEvent&) { m_Pressed = false; });
    input.Moved.Subscribe(this, [this](const PointerEvent& event) {
        if (!m_Pressed)
            return;
        // Canvas units run down: a swipe up makes the distance negative, and expands.
        const float delta = m_PressY - event.Y;
        // The sign follows the subtraction above: with a reaction distance of 50, a press at 500
        // moved to 440 gives 60 and expands a collapsed table, and one moved to 560 gives -60 and
        // collapses an expanded one.
        if (!m_Expanded && delta > m_ReactionDistance) {
            // Ends the drag, so that one press asks for one transformation however far it goes on.
            m_Pressed = false;
            LeaguesSystem()->InitiateTransformation(ExpandParticipants);
        } else if (m_Expanded && delta < -m_ReactionDistance) {
            m_Pressed = false;
            LeaguesSystem()->InitiateTransformation(CollapseParticipants);
        }
    });
}

std::optional<Task<>> LeaguesMainScreenMembersSizeControl::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    // The expanded state follows the transformations and not the swipes, so an expansion asked for
    // elsewhere, such as by the rank loss warning, is known here too.
    if (transformation == OpenLeagueScreen)
        m_ActionEnabled = true;
    else if (transformation == CloseLeagueScreen)
        m_ActionEnabled = m_Pressed = false;
    else if (transformation == ExpandParticipants)
        m_Expanded = true;
    else if (transformation == CollapseParticipants)
        m_Expanded = false;
    return Task<>{};
}

void LeaguesMainScreenMembersSizeControl::TryCollapse()
{
    if (!m_Expanded)
        return;
    LeaguesSystem()->InitiateTransformation(CollapseParticipants);
    // Set at once, without waiting for the transformation to start, so that a second click asks
    // for nothing.
    m_Expanded = false;
}

void LeaguesMainScreenMembersSizeControlClicker::OnStart()
{
    m_Button->OnClick.Subscribe(this, [this] { m_SizeControl->TryCollapse(); });
}

// The table's rows.

void LeaguesMainScreenMembersUpdater::OnStart()
{
    m_Rewards->OnRewardsCollected.Subscribe(this, [this](const std::string&, const auto& result, const Json&) {
        if (!m_InLeagueScene)
            return;
        const bool demotion = result.CollectedRewards.Find(LeaguesConstants::Rewards::DemotionPlacesName) != nullptr;
        const bool promotion = result.CollectedRewards.Find(LeaguesConstants::Rewards::PromotionPlacesName) != nullptr;
        // Demotion places redraw the table right away. Promotion places are left to
        // ExpandPromotionZone, which the rewards popup asks for as it closes, so that the wider
        // zone is animated and not already there.
        if (demotion && !promotion)
            SetupScroll();
    });
    SetUpAhead();
}

Task<> LeaguesMainScreenMembersUpdater::SetUpAhead()
{
    co_await m_Scroll->PrepareRows(static_cast<int>(m_Leagues->GetParticipants().size()));
    // The screen opened while the rows were being prepared and has set up the table itself.
    if (m_InLeagueScene)
        co_return;
    // The table as it would open now, with its cards' drawings built beside the frames: the opening then only brings
    // what changed since up to date, where it would build every row's card in the frame that shows them.
    SetupScroll();
    co_await DrawElementsAhead(m_Scroll->Object());
}

// Used by the preparation, the opening and the demotion reward, so all three fill the table from
// the current ranking and the same online state.
void LeaguesMainScreenMembersUpdater::SetupScroll()
{
    m_Scroll->Setup(m_Leagues->GetSortedAndZonedParticipants(0), ShowsOnline(*m_Leagues, *m_Tutorials));
}

std::optional<Task<>> LeaguesMainScreenMembersUpdater::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation == OpenLeagueScreen) {
        // Set before the table is filled, so that SetUpAhead, if it is still waiting, leaves the
        // table alone.
        m_InLeagueScene = true;
        SetupScroll();
        // The rows have just been replaced. They are laid out first, since centring depends on
        // where the player's row ends up.
        m_Scroll->ForceRebuildLayout();
        m_Scroll->CenterOnPlayer(-1);
    } else if (transformation == LeaguesSystemTransformation::ExpandPromotionZone) {
        return ExpandPromotionZone();
    }
    return Task<>{};
}

Task<> LeaguesMainScreenMembersUpdater::ExpandPromotionZone()
{
    // Scrolling begins first and the zones grow after the delay, still within the same task.
    m_Scroll->CenterOnNearestPromotion(m_CenteringTime);
    co_await Wait::Seconds(m_ExpandDelay);
    m_Scroll->AnimatePromotionAndDemotionZones(m_Leagues->GetSortedAndZonedParticipants(0));
    // Makes the whole step last as long as the longer of the two times: a delay of 0.5 and an
    // expand time of 1.5 wait 0.5 and then 1.0 more.
    if (m_ExpandTime > m_ExpandDelay)
        co_await Wait::Seconds(m_ExpandTime - m_ExpandDelay);
}

std::optional<Task<>> LeaguesMainScreenMembersUpdater::FinishTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation == CloseLeagueScreen)
        m_InLeagueScene = false;
    return Task<>{};
}

// Offline.

std::optional<Task<>> LeaguesMainScreenOfflineUiSwitcher::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation != OpenLeagueScreen)
        return Task<>{};
    // Decided once for each opening. A connection lost or regained while the screen is open does
    // not swap the objects until it opens again.
    const bool online = ShowsOnline(*m_Leagues, *m_Tutorials);
    for (const auto& object : m_ActiveWhileOffline)
        if (object)
            object.SetActive(!online);
    for (const auto& object : m_InactiveWhileOffline)
        if (object)
            object.SetActive(online);
    return Task<>{};
}

// Counts.

std::optional<Task<>> LeaguesMainScreenCountLabel::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    // The label's kind is chosen by a string, and any other value leaves it untouched. The online
    // count is refreshed on opening; the promotion count also on expanding, and it hides its label
    // at 0.
    if (m_Count == "Online" && transformation == OpenLeagueScreen) {
        m_Label->SetArgs(m_Leagues->GetOnlinePlayersCount());
        m_Label->UpdateView();
    } else if (m_Count == "Promotion" && (transformation == OpenLeagueScreen || transformation == ExpandParticipants)) {
        const auto count = m_Leagues->GetSortedAndZonedParticipants(0).SortedPromotionParticipants.size();
        m_Label->Object().SetActive(count != 0);
        m_Label->SetArgs(static_cast<int>(count));
        m_Label->UpdateView();
    }
    return Task<>{};
}

// The garden's bar.

namespace {

// Data that is no object or doesn't fit the type gives nothing. The view then answers with an
// empty task, and the transformation passes without an animation.
std::optional<LeaguesGardensNewProgress> ReadProgress(const Json& data)
{
    if (!data.IsObject())
        return std::nullopt;
    try {
        return FromJson<LeaguesGardensNewProgress>(data);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace

REGISTER_QML_TYPE(LeaguesMainScreenUpdateProgressController)

void LeaguesMainScreenProgressView::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    // The texts in the scene are format patterns. They are kept before the first SetText
    // overwrites them, since each later update is formatted from the pattern again.
    m_Template = m_ProgressText->Text();
    if (m_HintText)
        m_HintTemplate = m_HintText->Text();
    // No steps and nothing collected: this hides all boxes and checkmarks until the opening fills
    // them.
    ShowBoxes({}, -1);
    if (m_Particle)
        m_Particle.SetActive(false);
    for (std::size_t i = 0; i < m_BoxButtons.size(); ++i)
        if (m_BoxButtons[i])
            m_BoxButtons[i]->OnClick.Subscribe(this, [this, i] { ShowRewardsHint(i); });
}

void LeaguesMainScreenProgressView::ShowRewardsHint(std::size_t step)
{
    // Button, step and reward share an index. With a collected index of 1, boxes 0 and 1 are open
    // and stay silent, while a click on box 2 shows its rewards.
    const auto steps = m_Hint ? m_Gardens->GetProgressInfo(m_Leagues->GetLeagueType()) : std::nullopt;
    // An opened box shows no rewards.
    if (!steps || step >= steps->size()
        || static_cast<int>(step) <= m_Gardens->GetCollectedRewardIndex(m_Leagues->GetLeagueNumber()))
        return;
    const SceneObject at = m_BoxButtons[step]->Object();
    m_Hint->Show(at.WorldPosition(), (*steps)[step].Rewards);
}

void LeaguesMainScreenProgressView::OnDestroy()
{
    // Its callbacks write to this view's bar and texts, so it must not run on after the view is
    // gone.
    m_Tween.Kill();
    LeaguesTransformationActorComponent::OnDestroy();
}

std::optional<Task<>> LeaguesMainScreenProgressView::StartTransformation(
    LeaguesSystemTransformation transformation, const Json& data)
{
    switch (transformation) {
    case OpenLeagueScreen: InitView(); break;
    // Kept until the expansion finishes; the reward step waits for it to clear before it ends.
    case ExpandParticipants: m_HasPromotionExpandAnimation = true; break;
    case NextProgressAnimation:
        if (auto progress = ReadProgress(data))
            return ProcessProgressAnimation(std::move(*progress));
        break;
    case NextProgressReward:
        if (auto progress = ReadProgress(data))
            return ProcessProgressRewardAnimation(std::move(*progress));
        break;
    default: break;
    }
    return Task<>{};
}

std::optional<Task<>> LeaguesMainScreenProgressView::FinishTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation == ExpandParticipants)
        m_HasPromotionExpandAnimation = false;
    return Task<>{};
}

// Each step takes an equal share of the bar, however far apart the targets are. With targets 100
// and 300, a score of 200 fills the first half and half of the second, which gives 0.75.
float LeaguesMainScreenProgressView::GetProgressSliderValue(
    const std::vector<LeaguesUpgradeSingleStep>& steps, std::int64_t score)
{
    if (steps.empty())
        return 0;
    const double part = 1.0 / static_cast<double>(steps.size());
    double value = 0;
    std::int64_t previous = 0;
    for (const auto& step : steps) {
        // A score equal to the target fills that step. One past the last target runs through the
        // whole loop and gives a full bar.
        if (score < step.Target) {
            const double span = static_cast<double>(step.Target - previous);
            value += span > 0 ? part * static_cast<double>(score - previous) / span : 0;
            break;
        }
        value += part;
        previous = step.Target;
    }
    // Catches a negative score, which would give a negative share, and small rounding errors in
    // the sum.
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

void LeaguesMainScreenProgressView::SetProgressValue(float value)
{
    // Kept as the point from which the next animation starts, so that the bar goes on from what is
    // on the screen.
    m_Shown = value;
    m_Progress->SetFillAmount(value);
    // The percentage is rounded to the nearest whole number: 0.666 shows 67.
    m_ProgressText->SetText(Format(m_Template, std::clamp(static_cast<int>(value * 100 + 0.5f), 0, 100)));
}

void LeaguesMainScreenProgressView::ShowBoxes(const std::vector<LeaguesUpgradeSingleStep>& steps, int collected)
{
    // Each step has three box looks; one box of a step shows, or its checkmark once opened.
    for (const auto& box : m_Boxes)
        box.SetActive(false);
    for (const auto& mark : m_Checkmarks)
        mark.SetActive(false);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int icon = std::clamp(steps[i].RewardIcon, 1, 3);
        // The collected index is the last opened step, so -1 leaves all of them closed.
        const bool opened = static_cast<int>(i) <= collected;
        // The boxes lie in one flat list, three to a step: step 2 with icon 2 is box 2 * 3 + 1 =
        // 7. The clamp above keeps an icon outside 1 to 3 from reaching into a neighbouring step.
        const std::size_t at = i * 3 + static_cast<std::size_t>(icon - 1);
        if (at < m_Boxes.size())
            m_Boxes[at].SetActive(!opened);
        if (i < m_Checkmarks.size())
            m_Checkmarks[i].SetActive(opened);
    }
}

void LeaguesMainScreenProgressView::ShowHint(std::int64_t score, int next, const std::vector<std::int64_t>& targets)
{
    if (!m_HintText)
        return;
    // An index past the last target means that nothing is left to reach, and the hint is hidden.
    const bool shown = next >= 0 && next < static_cast<int>(targets.size());
    SceneObject(m_HintText.Get()).SetActive(shown);
    if (shown)
        m_HintText->SetText(Format(
            m_HintTemplate, AmountText(score, "#,0"), AmountText(targets[static_cast<std::size_t>(next)], "#,0")));
}

void LeaguesMainScreenProgressView::InitView()
{
    const auto steps = m_Gardens->GetProgressInfo(m_Leagues->GetLeagueType());
    if (!steps)
        return;
    const std::int64_t number = m_Leagues->GetLeagueNumber();
    // The observed score is what the player has already seen, not the live one. Points gained
    // since then are left for the progress animation.
    const std::int64_t score = m_Gardens->GetObservedScore(number);
    SetProgressValue(GetProgressSliderValue(*steps, score));
    const int collected = m_Gardens->GetCollectedRewardIndex(number);
    ShowBoxes(*steps, collected);
    std::vector<std::int64_t> targets;
    for (const auto& step : *steps)
        targets.push_back(step.Target);
    // The next target follows the lower of the two indices, so a step counts as done when its
    // reward is collected and its garden stage applied: with rewards up to 2 and the garden at 1,
    // the hint shows target 2.
    ShowHint(score, std::min(collected, m_Gardens->GetGardenAppliedStage(number)) + 1, targets);
}

bool LeaguesMainScreenProgressView::IsLeagueTutorialActive() const
{
    const auto tutorial = m_Tutorials->CurrentTutorial();
    return tutorial && tutorial->Id() == LeaguesConstants::TutorialLeaguesId;
}

Task<> LeaguesMainScreenProgressView::ProcessProgressAnimation(LeaguesGardensNewProgress progress)
{
    // An empty list or offline progress passes without playing or saving anything.
    if (progress.AvailableCheckpoints.empty() || !progress.IsOnline)
        co_return;
    // The front of the list is the checkpoint being played; the controller removes it after its
    // reward step.
    const auto checkpoint = progress.AvailableCheckpoints.front();
    // If the score has been observed before, the bar is already there and just the particle flies.
    if (progress.PreviousScore < checkpoint.Score) {
        // Saved before it plays, so that a kill meanwhile doesn't play it again.
        m_Gardens->SetObservedScore(progress.LeagueNumber, checkpoint.Score);
        const auto steps = m_Gardens->GetProgressInfo(progress.LeagueType);
        if (steps) {
            const float start = m_Shown;
            const float end = GetProgressSliderValue(*steps, checkpoint.Score);
            if (end > start) {
                if (IsLeagueTutorialActive())
                    m_MaxAnimationTime = 1.5f;
                const float part = 1.0f / static_cast<float>(steps->size());
                // The time grows with the distance, up to one step's share. With four steps a
                // share is 0.25, so a move of 0.125 takes half of the maximum, and anything from a
                // full share on takes all of it.
                const float duration = std::clamp((end - start) / part, 0.0f, 1.0f) * m_MaxAnimationTime;
                // An animation still running would write its own values over those of the new one.
                m_Tween.Kill();
                m_Tween =
                    Tweens::Sequence(this)
                        .Insert(0,
                            Tweens::Value(this, start, end, duration, [this](float value) { SetProgressValue(value); }))
                        .Insert(0,
                            Tweens::Value(this, progress.PreviousScore, checkpoint.Score, duration,
                                [this, targets = progress.ScoreTargets](std::int64_t value) {
                                    // The first target above the running score, so the hint moves
                                    // on as the count passes a target. With targets 100 and 300, a
                                    // value of 100 already points at 300; past the last one the
                                    // index equals the size, and the hint hides.
                                    const auto next =
                                        std::ranges::find_if(targets, [&](auto target) { return target > value; });
                                    ShowHint(value, static_cast<int>(next - targets.begin()), targets);
                                }));
                co_await m_Tween;
            }
        }
        if (IsLeagueTutorialActive())
            co_await Wait::Seconds(0.5);
    }
    co_await AnimateFlyingParticle(checkpoint.GardenStageIndex);
}

Task<> LeaguesMainScreenProgressView::AnimateFlyingParticle(int stage)
{
    // A checkpoint without a garden stage has a negative index and sends no particle. The stage
    // also indexes the checkmarks, from which the particle starts.
    if (stage < 0 || !m_Particle || !m_ParticleDestination || static_cast<std::size_t>(stage) >= m_Checkmarks.size())
        co_return;
    m_Particle.SetActive(true);
    m_Particle.SetWorldPosition(m_Checkmarks[static_cast<std::size_t>(stage)].WorldPosition());
    co_await Tweens::MoveWorld(m_Particle, m_ParticleDestination.WorldPosition(), m_FlightDuration)
        .SetEase(Ease::InOutCubic);
    // Checked again, as the object may have been destroyed during the flight.
    if (m_Particle)
        m_Particle.SetActive(false);
}

Task<> LeaguesMainScreenProgressView::ProcessProgressRewardAnimation(LeaguesGardensNewProgress progress)
{
    if (progress.AvailableCheckpoints.empty() || !progress.IsOnline)
        co_return;
    const auto checkpoint = progress.AvailableCheckpoints.front();
    // This checkpoint has a garden stage but no reward. Going on would save -1 over the index
    // collected so far.
    if (checkpoint.RewardIndex == -1)
        co_return;
    // Saved before the popup pays, so that a kill meanwhile never pays twice.
    m_Gardens->SetCollectedRewardIndex(progress.LeagueNumber, checkpoint.RewardIndex);
    if (!checkpoint.Rewards)
        co_return;
    const auto steps = m_Gardens->GetProgressInfo(progress.LeagueType);
    const auto index = static_cast<std::size_t>(checkpoint.RewardIndex);
    // Uses the same range of 1 to 3 as the boxes, so that the popup can match the box just opened;
    // 0 stands for a step that isn't known.
    const int variant = steps && index < steps->size() ? std::clamp((*steps)[index].RewardIcon, 1, 3) : 0;
    // The box turns into its checkmark before the popup covers it, in line with the index saved
    // above.
    if (steps)
        ShowBoxes(*steps, checkpoint.RewardIndex);
    m_Sounds->InvokeEvent("LeaguesBoxOpen");
    Kestrel::Template::Features::RewardsService::RewardsList rewards;
    for (const auto& reward : *checkpoint.Rewards)
        rewards.Add(reward);
    co_await m_Popups->ShowLeagueProgressRewardPopup(
        progress.LeagueNumber, progress.LeagueType, checkpoint.RewardIndex + 1, rewards, variant);
    // An expansion that has begun by the next frame is waited out, so that the next bar doesn't
    // start while the table is still changing.
    co_await Wait::NextFrame();
    co_await Wait::While([this] { return m_HasPromotionExpandAnimation; });
}

// The chain.

std::optional<Task<>> LeaguesMainScreenUpdateProgressController::FinishTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    switch (transformation) {
    case OpenLeagueScreen: CheckNewProgress(); break;
    case CloseLeagueScreen:
        // The steps play on the screen: what this one did not play waits for the next opening.
        m_IsOpen = false;
        // A step still running may finish after the closing. With the progress gone, Next does
        // nothing and the chain ends there.
        m_NewProgress.reset();
        break;
    // For one checkpoint the order is bar, garden stage, reward. Each is started by the finish of
    // the one before, and the reward's finish comes back to the bar while checkpoints remain.
    case NextProgressAnimation: Next(NextGardenStage); break;
    case NextGardenStage: Next(NextProgressReward); break;
    case NextProgressReward:
        if (!m_NewProgress)
            break;
        // With a previous score of 50 and checkpoints at 100 and 300, the first round plays 50 to
        // 100. Then 100 becomes the previous score, the first checkpoint is dropped and the second
        // round plays 100 to 300.
        if (!m_NewProgress->AvailableCheckpoints.empty()) {
            // The next bar and its count go on from where this one stopped, not from where the first began.
            m_NewProgress->PreviousScore =
                std::max(m_NewProgress->PreviousScore, m_NewProgress->AvailableCheckpoints.front().Score);
            m_NewProgress->AvailableCheckpoints.erase(m_NewProgress->AvailableCheckpoints.begin());
        }
        if (!m_NewProgress->AvailableCheckpoints.empty())
            Next(NextProgressAnimation);
        else
            m_NewProgress.reset();
        break;
    default: break;
    }
    return Task<>{};
}

// Sends the progress as it stands now, so the view and the garden see the same front checkpoint.
// Without progress the chain stops here.
void LeaguesMainScreenUpdateProgressController::Next(LeaguesSystemTransformation transformation)
{
    if (m_NewProgress)
        LeaguesSystem()->InitiateTransformation(transformation, ToJson(*m_NewProgress));
}

Task<> LeaguesMainScreenUpdateProgressController::CheckNewProgress()
{
    // Numbers the openings: a check still waiting from an earlier one finds a newer number and
    // gives up, instead of starting a second chain.
    const int opening = ++m_Openings;
    m_IsOpen = true;
    // League, number and participants are taken together before the wait, so that the analysis
    // uses the state at the opening even if the tutorial holds it back for long.
    const auto participants = m_Leagues->GetParticipants();
    const std::string league = m_Leagues->GetLeagueType();
    const std::int64_t number = m_Leagues->GetLeagueNumber();
    // The league tutorial's paused progress counts as online.
    const bool online = m_Leagues->IsOnline() || m_Tutorial->IsProgressPaused;
    co_await Wait::While([this] { return m_Tutorial->IsProgressPaused; });
    // A week's result closes the screen while the league's tutorial holds the steps back.
    if (opening != m_Openings || !m_IsOpen)
        co_return;
    m_NewProgress = m_Gardens->AnalyzeProgress(league, number, participants, online);
    // Started even when the list of checkpoints is empty. The three steps then pass without
    // playing, and the last one clears the progress.
    Next(NextProgressAnimation);
}

} // namespace Features::Leagues
