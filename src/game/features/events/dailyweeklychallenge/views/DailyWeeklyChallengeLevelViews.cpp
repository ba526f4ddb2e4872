/*
 * Drives what the player reads and taps around the board: the countdown, the day's bar with its
 * stars, the reward hints and the exit button. The timer passes the enter and start signals on to
 * the time service, redraws on its ticks and holds it while a popup or a visual routine is up. The
 * bar turns the tile count into a percentage and then into stars, and hands newly earned ones to
 * the days service, which also supplies the rewards for the hints. The navigator's current state
 * decides whether the exit shows.
 */
#include "game/features/events/dailyweeklychallenge/views/DailyWeeklyChallengeLevelViews.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;
using Kestrel::Platform::PopupManager::IPopup;

REGISTER_QML_TYPE(DailyWeeklyChallengeGameTimer)
REGISTER_QML_TYPE(DailyWeeklyChallengeStar)
REGISTER_QML_TYPE(DailyWeeklyChallengeGameProgressView)
REGISTER_QML_TYPE(DailyWeeklyChallengeProgressInterruptionView)
REGISTER_QML_TYPE(DailyWeeklyChallengeGameProgress)
REGISTER_QML_TYPE(DailyWeeklyChallengePopupStar)
REGISTER_QML_TYPE(DailyWeeklyChallengeGameViewStar)
REGISTER_QML_TYPE(DailyWeeklyChallengeInterruptionButton)
REGISTER_QML_TYPE(DailyWeeklyChallengeInterruptionButtonVisibility)

void DailyWeeklyChallengeGameTimer::Construct(IDailyWeeklyChallengeService& challenge, SignalBus& signalBus,
    Kestrel::Platform::PopupManager::IPopupManager& popups, IDailyWeeklyChallengeGameTimeService& time,
    GameVisualRoutines::IGameVisualRoutinesService& routines)
{
    m_Challenge = &challenge;
    m_SignalBus = &signalBus;
    m_Popups = &popups;
    m_Time = &time;
    m_Routines = &routines;
}

void DailyWeeklyChallengeGameTimer::OnStart()
{
    m_SignalBus->Subscribe<DailyWeeklyChallengeSignals::EnterGame>(this, [this] {
        // Entering only sets the clock, cut to whole seconds (300.7 becomes 300); it begins to run
        // on the start signal.
        m_Time->SetGameTime(static_cast<float>(std::trunc(m_Challenge->GetCurrentLevelTimerValue())), false);
    });
    m_SignalBus->Subscribe<DailyWeeklyChallengeSignals::StartGame>(this, [this] { m_Time->Start(); });
    m_Time->TimeTick.Subscribe(this, &DailyWeeklyChallengeGameTimer::Tick);
    m_Time->TimeElapsed.Subscribe(this, [this] { Elapsed(); });
    m_Time->AddTimeRequested.Subscribe(this, [this](std::int64_t seconds) { AddTime(seconds); });
    m_Popups->OnPopupStateChanged.Subscribe(this, [this](const IPopup&) { PopupChanged(); });
    m_Routines->RoutineStarted.Subscribe(this, [this] { RoutineStarted(); });
    // Fills the label at once, without waiting for the first tick.
    Tick();
}

void DailyWeeklyChallengeGameTimer::OnDestroy()
{
    m_SignalBus->Unsubscribe<DailyWeeklyChallengeSignals::EnterGame>(this);
    m_SignalBus->Unsubscribe<DailyWeeklyChallengeSignals::StartGame>(this);
    // The countdown ends with its view, so no time runs out after the screen is gone.
    m_Time->Stop();
}

void DailyWeeklyChallengeGameTimer::Tick()
{
    const float left = m_Time->TimeLeft();
    m_TimerText->SetText(Format("{00:mm}:{00:ss}", TimeSpan::FromSeconds(left)));
    // The flag makes the warning start once and not on each tick: 15 seconds left turns it on, 14
    // finds it on already. Zero doesn't start it, since Elapsed is about to take it down.
    if (left <= AlertTriggerTime && !m_AlertStarted && left > 0) {
        m_AlertStarted = true;
        m_TimerAlert.SetActive(true);
    }
}

Task<> DailyWeeklyChallengeGameTimer::Elapsed()
{
    // The warning stays for a second after the end; clearing the flag then lets the next countdown
    // warn again.
    co_await Wait::Seconds(1);
    m_TimerAlert.SetActive(false);
    m_AlertStarted = false;
}

Task<> DailyWeeklyChallengeGameTimer::AddTime(std::int64_t seconds)
{
    co_await Wait::Seconds(0.3);
    m_Time->SetGameTime(static_cast<float>(seconds), true);
    // Redraws at once, so the label shows the new time together with the glow and not a tick
    // later.
    Tick();
    m_TimerGlowText->SetText(Format("+{0}", seconds));
    m_TimerGlow.SetActive(true);
    co_await Wait::Seconds(0.7);
    m_TimerGlow.SetActive(false);
}

Task<> DailyWeeklyChallengeGameTimer::PopupChanged()
{
    co_await Wait::NextFrame();
    // Asks about all popups, a frame after the event: when one of two closes, the clock stays
    // paused.
    m_PopupOpened = m_Popups->HasPopups();
    if (m_PopupOpened)
        m_Time->Pause();
    else
        Unpause();
}

Task<> DailyWeeklyChallengeGameTimer::RoutineStarted()
{
    m_VisualAnimationRunning = true;
    m_Time->Pause();
    // Waits for all routines and not just the one that started, so with two overlapping ones the
    // first to end doesn't set the clock running under the second.
    co_await m_Routines->WaitAllRoutinesFinished();
    m_VisualAnimationRunning = false;
    Unpause();
}

void DailyWeeklyChallengeGameTimer::Unpause()
{
    // The two reasons to pause are tracked apart, and both must be over. If a popup closes while a
    // routine runs, nothing happens here, and the end of the routine resumes the clock.
    if (!m_PopupOpened && !m_VisualAnimationRunning)
        m_Time->Unpause();
}

void DailyWeeklyChallengeStar::SetState(DailyWeeklyChallengeStarState state)
{
    // Compares with what is on screen and not with m_State: m_Shown is empty at first, so even the
    // initial Empty state sets the three pictures.
    if (m_Shown == state)
        return;
    m_Shown = m_State = state;
    m_EmptyStar.SetActive(state == DailyWeeklyChallengeStarState::Empty);
    m_ActiveStar.SetActive(state == DailyWeeklyChallengeStarState::Active);
    m_PassedStar.SetActive(state == DailyWeeklyChallengeStarState::Passed);
}

void DailyWeeklyChallengeStar::DeactivateStars()
{
    // Only the pictures are forgotten. CurrentStarState still gives the last state, and setting
    // that same state again shows it.
    m_Shown.reset();
    m_EmptyStar.SetActive(false);
    m_ActiveStar.SetActive(false);
    m_PassedStar.SetActive(false);
}

void DailyWeeklyChallengeGameProgressView::Construct(
    IDailyWeeklyChallengeDaysService& days, MahjongGameTileCounting::IMahjongGameTileCountingService& counting)
{
    m_Days = &days;
    m_Counting = &counting;
}

int DailyWeeklyChallengeGameProgressView::GetCurrentActiveStarIndex(double percent)
{
    // The result is a number of stars, tested from the top down: 29.9 gives 0, 30 gives 1, 60
    // gives 2 and 100 gives 3.
    if (percent >= 100)
        return 3;
    if (percent >= 60)
        return 2;
    return percent >= 30 ? 1 : 0;
}

void DailyWeeklyChallengeGameProgressView::OnEnable()
{
    m_Source = std::make_unique<MahjongGameTileCounting::MahjongGameTileCountingProgressViewSourceField>(*m_Counting);
    // The source counts in percent, while SetProgress takes a fraction. Changes during play may
    // store stars; the first reading below passes false and only draws.
    m_Source->ValueChanged.Subscribe(this, [this] { SetProgress(m_Source->Value() / 100.0, true); });
    SetProgress(m_Source->Value() / 100.0, false);
    // Comes after the progress, so stars the day already has are drawn as passed. With 2
    // collected, reaching 30 or 60 % changes nothing, and 100 % lights the third.
    SetStarState(m_Days->GetCurrentDayCollectedStars());
}

void DailyWeeklyChallengeGameProgressView::OnDisable()
{
    // Back to -1, so the next OnEnable draws the stars even when their number is 0. Dropping the
    // source ends its updates to the hidden bar.
    m_CurrentStarIndex = -1;
    m_Source.reset();
}

void DailyWeeklyChallengeGameProgressView::SetProgress(double fraction, bool isUpdateProgress)
{
    const double percent = fraction * ProgressCoefficient;
    // The cast drops the fraction, so 59.9 reads 59 and the label doesn't show 60 before the
    // second star is due. An empty template gives the bare number.
    m_ProgressCounter->SetText(
        m_TextTemplate.empty() ? ToText(static_cast<int>(percent)) : Format(m_TextTemplate, static_cast<int>(percent)));
    m_ProgressBar->SetFillAmount(static_cast<float>(fraction));
    SetStarState(fraction, isUpdateProgress);
}

void DailyWeeklyChallengeGameProgressView::SetStarState(double fraction, bool isUpdateProgress)
{
    const int stars = GetCurrentActiveStarIndex(fraction * ProgressCoefficient);
    // Stars only go up here: if an undo takes the share from 60 back to 58 %, the two earned stars
    // stay lit and stored.
    if (stars <= m_CurrentStarIndex)
        return;
    m_CurrentStarIndex = stars;
    if (isUpdateProgress)
        m_Days->SetCurrentDayCollectedStars(stars);
    ActivateNewStars(stars);
}

void DailyWeeklyChallengeGameProgressView::ActivateNewStars(int stars)
{
    // Bounded by the pictures too, as a bar may have fewer of them than stars earned. Passed stars
    // keep their look.
    for (int star = 0; star < stars && star < std::ssize(m_Stars); ++star) {
        auto& picture = m_Stars[static_cast<std::size_t>(star)];
        if (picture->CurrentStarState() != DailyWeeklyChallengeStarState::Passed)
            picture->SetState(DailyWeeklyChallengeStarState::Active);
    }
}

void DailyWeeklyChallengeGameProgressView::SetStarState(int stars)
{
    // Unlike the overload above, this one sets an exact number and can lower it: it empties all
    // the stars, then marks the first ones as passed.
    if (stars == m_CurrentStarIndex)
        return;
    m_CurrentStarIndex = stars;
    for (auto& star : m_Stars)
        star->SetState(DailyWeeklyChallengeStarState::Empty);
    for (int star = 0; star < stars && star < std::ssize(m_Stars); ++star)
        m_Stars[static_cast<std::size_t>(star)]->SetState(DailyWeeklyChallengeStarState::Passed);
}

void DailyWeeklyChallengeProgressInterruptionView::SetStarState(double fraction, bool)
{
    const int stars = GetCurrentActiveStarIndex(fraction * ProgressCoefficient);
    if (stars == 0) {
        // Moves the counter from -1 to 0 but doesn't lower a higher one.
        m_CurrentStarIndexChild = std::max(m_CurrentStarIndexChild, 0);
        return;
    }
    if (stars <= m_CurrentStarIndexChild)
        return;
    m_CurrentStarIndexChild = stars;
    ActivateNewStars(stars);
}

void DailyWeeklyChallengeGameProgress::OnStart()
{
    m_Challenge->CurrentDayIndexChanged.Subscribe(this, &DailyWeeklyChallengeGameProgress::SetProgressView);
    // The day may have been chosen before this view started, and then no change event would come
    // for it.
    if (m_Challenge->HasSelectedDay())
        SetProgressView(m_Challenge->SelectedDayIndex());
}

void DailyWeeklyChallengeGameProgress::SetProgressView(int dayIndex)
{
    for (auto& view : m_ProgressViewsData)
        view->Object().SetActive(false);
    // Bars are matched by their own day, so their order in the list doesn't matter. A day without
    // a bar throws, with all the bars already hidden.
    const auto found =
        std::ranges::find_if(m_ProgressViewsData, [&](const auto& view) { return view->DayIndex() == dayIndex; });
    if (found == m_ProgressViewsData.end())
        throw KeyNotFoundException(Format("The challenge has no bar for day {0}", dayIndex));
    (*found)->Object().SetActive(true);
}

void DailyWeeklyChallengePopupStar::Construct(IDailyWeeklyChallengeDaysService& days, IRewardsSystem& rewards)
{
    m_Days = &days;
    m_Rewards = &rewards;
}

void DailyWeeklyChallengePopupStar::OnEnable()
{
    // A star may lack either button, so both are checked here and in OnDisable.
    if (m_EmptyStar)
        m_EmptyStar->OnClick.Subscribe(this, [this] { ShowHint(); });
    if (m_FilledStar)
        m_FilledStar->OnClick.Subscribe(this, [this] { ShowHintCollected(); });
}

void DailyWeeklyChallengePopupStar::OnDisable()
{
    if (m_EmptyStar)
        m_EmptyStar->OnClick.Unsubscribe(this);
    if (m_FilledStar)
        m_FilledStar->OnClick.Unsubscribe(this);
}

RewardsList DailyWeeklyChallengePopupStar::MergeRewards(const RewardsList& rewards)
{
    RewardsList merged;
    for (const RewardPtr& reward : rewards) {
        // Rewards of one type add up: 50 and 20 become a single 70. The sums are made on clones,
        // so the list passed in keeps its amounts.
        if (const RewardPtr same = merged.Find(reward->Type))
            same->Amount += reward->Amount;
        else
            merged.push_back(reward->Clone());
    }
    return merged;
}

Task<> DailyWeeklyChallengePopupStar::SetRewards(int dayIndex, int starIndex)
{
    const RewardsList rewards = MergeRewards(m_Days->GetDayRewardsList(dayIndex, starIndex).Rewards.Clone());
    co_await SpawnRewards(rewards, m_HintRewardsContainer, Currency::VariantProgressHint);
    co_await SpawnRewards(rewards, m_HintCollectedRewardsContainer, Currency::VariantProgressHintCollected);
}

// The parameters are taken by value because the coroutine outlives the call, and the caller's own
// objects may be gone when it resumes.
Task<> DailyWeeklyChallengePopupStar::SpawnRewards(RewardsList rewards, SceneObject parent, std::string variant)
{
    for (const RewardPtr& reward : rewards) {
        // What the popup has begun to make ahead of them is waited for, so that they only bring it to life: made in
        // one piece, the hints of a day took 1 to 2 ms of a frame.
        for (const auto type : {RewardSystemResourceType::Container, RewardSystemResourceType::Icon})
            co_await Prepare(SceneTemplate((*m_Rewards)[type].GetResource(reward->Type, variant)), 0);
        // The popup may have closed during the wait above, taking the parent with it; the
        // remaining rewards are then dropped.
        if (parent.IsExpired())
            co_return;
        const auto item = co_await m_Rewards->CreateAndFillContainer(reward->Type, parent, variant);
        if (!item)
            co_return;
        item->SetValue(reward->Amount);
    }
}

Task<> DailyWeeklyChallengePopupStar::Show(SceneObject hint)
{
    // One flag serves both hints, so a tap while either bubble is up is ignored. The null check
    // comes first, so a missing hint doesn't raise the flag.
    if (!hint || std::exchange(m_HintShowed, true))
        co_return;
    ScopeGuard idle([this] { m_HintShowed = false; });
    hint.SetActive(true);
    co_await Wait::Seconds(m_HintShowingTime);
    // Checked again after each wait, as the hint may be destroyed meanwhile. By default a bubble
    // stands for 2 seconds, then has half a second to close before it is switched off.
    if (hint.IsExpired())
        co_return;
    if (const auto animator = hint.Get<Animator>())
        animator->SetTrigger("Close");
    co_await Wait::Seconds(0.5);
    if (!hint.IsExpired())
        hint.SetActive(false);
}

void DailyWeeklyChallengeGameViewStar::OnStart()
{
    // Each day has a bar of its own, which the screen may have made before that day was chosen, or for another day
    // played before on the same screen: the bar's own day tells what its stars pay.
    SetRewards(DayIndex(), StarIndex());
}

void DailyWeeklyChallengeGameViewStar::OnEnable()
{
    DailyWeeklyChallengePopupStar::OnEnable();
    // A star that shines opens the same bubble as an empty one, for its reward isn't collected
    // yet.
    if (m_ActiveStar)
        m_ActiveStar->OnClick.Subscribe(this, [this] { ShowHint(); });
}

void DailyWeeklyChallengeGameViewStar::OnDisable()
{
    DailyWeeklyChallengePopupStar::OnDisable();
    if (m_ActiveStar)
        m_ActiveStar->OnClick.Unsubscribe(this);
}

void DailyWeeklyChallengeInterruptionButton::OnStart()
{
    m_Button->OnClick.Subscribe(
        this, [this] { m_Interruptions->RunInterruptionFlow(DailyWeeklyChallengeInterruptionReason::Exit); });
}

void DailyWeeklyChallengeInterruptionButton::OnDestroy()
{
    // The button may be destroyed before this component.
    if (m_Button)
        m_Button->OnClick.Unsubscribe(this);
}

void DailyWeeklyChallengeInterruptionButtonVisibility::OnCreate()
{
    const auto state = m_Navigator->CurrentState();
    // There may be no current state yet, in which case the exit starts hidden.
    m_ButtonHolder.SetActive(state && state->Name() == Resources::GameDailyWeeklySceneName);
    // The screen may be made before the navigation to it has named it current.
    m_Navigator->OnNavigationProgressUpdated.Subscribe(
        this, [this](const Kestrel::Platform::Navigator::INavigateState& navigated, auto) {
            // Compared at each step of a navigation, whatever its phase, so the exit goes as soon
            // as another screen is named.
            m_ButtonHolder.SetActive(navigated.Name() == Resources::GameDailyWeeklySceneName);
        });
}

} // namespace Features::DailyWeeklyChallenge
