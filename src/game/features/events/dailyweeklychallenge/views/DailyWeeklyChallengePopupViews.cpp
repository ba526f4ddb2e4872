/*
 * Runs the challenge's popups: the week with its days and rewards, the win, the level's timer and
 * the interruption of a game. The week popup gives each day a state from the unlocked days and the
 * collected stars; the day shows it, and a tap checks the level's files, waits for the challenge's
 * screen, closes the popup by a callback and enters the game. Days block the popup's taps through
 * the signal bus. The win popup and the interruption's end view read the same unpaid star rewards.
 * Many tasks start without being awaited, so they test flags after their waits.
 */
#include "game/features/events/dailyweeklychallenge/views/DailyWeeklyChallengePopupViews.h"

#include "engine/scene/Incubation.h"
#include "engine/scene/tweens/Tweens.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;
using namespace Kestrel::Platform::PopupManager;
using Kestrel::Platform::Advertising::AsyncAdvertisingShowResult;
using ButtonState = DailyWeeklyChallengePopupItemButtonState;
using ItemState = DailyWeeklyChallengePopupItemState;
using Reason = DailyWeeklyChallengeInterruptionReason;

REGISTER_QML_TYPE(DailyWeeklyChallengeGamePopupProgressView)
REGISTER_QML_TYPE(DailyWeeklyChallengePopupItemStateData)
REGISTER_QML_TYPE(DailyWeeklyChallengeItemButtonState)
REGISTER_QML_TYPE(DailyWeeklyChallengeItemButtons)
REGISTER_QML_TYPE(DailyWeeklyChallengeItemViewTimer)
REGISTER_QML_TYPE(DailyWeeklyChallengeItem)
REGISTER_QML_TYPE(DailyWeeklyChallengeCollectedDaysRewardPanel)
REGISTER_QML_TYPE(DailyWeeklyChallengeCoinsIconView)
REGISTER_QML_TYPE(DailyWeeklyChallengeRewardView)
REGISTER_QML_TYPE(DailyWeeklyChallengePopupView)
REGISTER_QML_TYPE(DailyWeeklyChallengeTimerPopupView)
REGISTER_QML_TYPE(DailyWeeklyChallengeWinPopupView)
REGISTER_QML_TYPE(DailyWeeklyChallengeInterruptionEndView)
REGISTER_QML_TYPE(DailyWeeklyChallengeInterruption)
REGISTER_QML_TYPE(DailyWeeklyChallengeInterruptionPopupStar)
REGISTER_QML_TYPE(DailyWeeklyChallengeButtonHint)

namespace {

/// The unpaid rewards of the day's reached stars, merged by type.
RewardsList UnpaidStarRewards(IDailyWeeklyChallengeDaysService& days, int day)
{
    // Reads and pays nothing: ClickToCollectRewards does the paying. With two stars reached and
    // the first already paid, just the rewards of star index 1 are gathered. They are cloned, so
    // the list shares no reward object with the days service.
    RewardsList rewards;
    const int stars = days.GetCollectedStarsByDayIndex(day);
    for (int star = 0; star < stars; ++star) {
        if (!days.IsDayRewardAvailable(day, star))
            continue;
        for (const RewardPtr& reward : days.GetDayRewardsList(day, star).Rewards)
            rewards.push_back(reward->Clone());
    }
    return DailyWeeklyChallengePopupStar::MergeRewards(rewards);
}

} // namespace

void DailyWeeklyChallengeGamePopupProgressView::SetStarState(int stars)
{
    // A tween still running would go on changing the fill after the value set here.
    m_Tween.Kill();
    // The cast keeps the fraction: with a maximum of 3, two stars fill about 0.67, where whole
    // numbers would give 0.
    m_ProgressBar->SetFillAmount(static_cast<float>(stars) / MaxStarsPerDay);
}

Task<> DailyWeeklyChallengeGamePopupProgressView::SetStarStateWithAnimation(int stars, std::function<void()> callback)
{
    m_Tween.Kill();
    m_Tween = Tweens::Property(
        SceneObject(m_ProgressBar.Get()), "fillAmount", static_cast<double>(stars) / MaxStarsPerDay, ProgressDuration);
    if (callback)
        m_Tween.OnComplete(this, [callback] { callback(); });
    // Waits by time and not on the tween, so the caller goes on even if another call has killed
    // the tween meanwhile.
    co_await Wait::Seconds(ProgressDuration);
}

void DailyWeeklyChallengeItemButtons::SetButton(ButtonState state)
{
    // At most one button shows. All go off before the search, so when the state has no button the
    // exception leaves the day without any.
    DeactivateAll();
    const auto found =
        std::ranges::find_if(m_ButtonsState, [&](const auto& button) { return button->ButtonState() == state; });
    if (found == m_ButtonsState.end())
        throw KeyNotFoundException(Format("A day has no button {0}", EnumName(state)));
    (*found)->Object().SetActive(true);
    if (state == ButtonState::StartByAd && m_StartByAdButtonAnimator)
        m_StartByAdButtonAnimator->SetTrigger("Idle");
    if (state == ButtonState::Replay && m_ReplayButtonAnimator)
        m_ReplayButtonAnimator->SetTrigger("Idle");
}

void DailyWeeklyChallengeItemButtons::DeactivateAll()
{
    for (const auto& button : m_ButtonsState)
        button->Object().SetActive(false);
}

void DailyWeeklyChallengeItemViewTimer::SetTimer(TimeSpan time, bool start)
{
    // A negative time counts as zero, and zero doesn't start the timer even when start is true: a
    // span of -5 minutes is set as 0 and stands still.
    SetTimerInternal(std::max(time, TimeSpan()), start && time > TimeSpan(), false);
}

void DailyWeeklyChallengeItemViewTimer::UpdateTimeText()
{
    std::string format = CurrentFormat();
    // A format with the {days} mark counts whole days, rounded up: 1.2 days left reads as 2.
    const bool days = Strings::Contains(format, "{days}");
    if (days)
        format = Strings::Replace(format, "{days}", ToText(static_cast<int>(std::ceil(TimeLeft().TotalDays()))));
    // With days in the format, the main label shows and the second one is hidden; without them it
    // is the other way round. Where there is no second label, the main one shows both kinds.
    const auto& left = m_TimerTextLeft ? m_TimerTextLeft : TimerText();
    const auto& shown = days || !m_TimerTextLeft ? TimerText() : left;
    SceneObject(TimerText().Get()).SetActive(days || !m_TimerTextLeft);
    if (m_TimerTextLeft)
        SceneObject(m_TimerTextLeft.Get()).SetActive(!days);
    shown->SetText(FormatTimeLeft(format));
}

void DailyWeeklyChallengeItem::Construct(IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeSystem& system,
    IDailyWeeklyChallengeDaysService& days, IDailyWeeklyChallengeLevelsLoadService& loader,
    IDailyWeeklyChallengeCurrencyService& currency,
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet, SignalBus& signalBus)
{
    m_Challenge = &challenge;
    m_System = &system;
    m_Days = &days;
    m_Loader = &loader;
    m_Currency = &currency;
    m_Internet = &internet;
    m_SignalBus = &signalBus;
}

void DailyWeeklyChallengeItem::OnCreate()
{
    // While the popup is made, so that its first rasters, made ahead, have the day's button among them: it came only as
    // the popup showed, and was rasterised in that frame.
    SetButtonState();
}

void DailyWeeklyChallengeItem::OnEnable()
{
    // Changes of the connection or of the ads went unheard while the day was disabled, so the
    // button is set anew before it listens again.
    SetButtonState();
    // A day that opens is the newest, whose first game needs no ad: its button follows.
    m_DaysUntilStart->Elapsed.Subscribe(this, [this] {
        SetState(ItemState::Active, DailyWeeklyChallengePopupReason::EndTimer);
        SetButtonState();
    });
    m_Currency->OnNoAdsChanged.Subscribe(this, &DailyWeeklyChallengeItem::SetButtonState);
    m_Internet->OnInternetConnectionStateChanged.Subscribe(this, [this] { SetButtonState(); });
    m_StartAdButton->OnPlaceShown.Subscribe(this, &DailyWeeklyChallengeItem::AdShown);
    m_ReplayAdButton->OnPlaceShown.Subscribe(this, &DailyWeeklyChallengeItem::AdShown);
}

void DailyWeeklyChallengeItem::OnDisable()
{
    m_DaysUntilStart->Elapsed.Unsubscribe(this);
    m_Currency->OnNoAdsChanged.Unsubscribe(this);
    m_Internet->OnInternetConnectionStateChanged.Unsubscribe(this);
    // The ad buttons may be gone by now, when the popup is being taken apart.
    if (m_StartAdButton)
        m_StartAdButton->OnPlaceShown.Unsubscribe(this);
    if (m_ReplayAdButton)
        m_ReplayAdButton->OnPlaceShown.Unsubscribe(this);
}

void DailyWeeklyChallengeItem::OnStart()
{
    SetStarRewards();
}

Task<> DailyWeeklyChallengeItem::SetStarRewards()
{
    // A day a frame: the seven days' stars brought the 42 containers and icons of their hints to life in one frame, 3
    // ms beside the drawing of the popup as it springs in. A hint shows only when its star is tapped, and the popup
    // takes no tap while it opens, so they also wait out the frames of its spring, whose drawing takes 6 to 7 ms from
    // the frame in which they start.
    co_await Wait::NextFrame();
    co_await Engine::Detail::AheadShare::UntilShareLeft();
    co_await Wait::Frames(m_DayIndex);
    for (int star = 0; star < std::ssize(m_DailyWeeklyItemStars); ++star)
        m_DailyWeeklyItemStars[static_cast<std::size_t>(star)]->SetRewards(m_DayIndex, star);
}

void DailyWeeklyChallengeItem::Init(std::function<void()> clickCallback)
{
    m_ClickCallback = std::move(clickCallback);
    // Reads the state, so SetState has to come first, as SetPopup does it. An open day needs no
    // countdown.
    if (m_CurrentState == ItemState::Lock)
        m_DaysUntilStart->SetTimer(m_Challenge->GetRemainingTimeForDay(m_DayIndex), true);
}

Ref<DailyWeeklyChallengePopupItemStateData> DailyWeeklyChallengeItem::StateObject(ItemState state) const
{
    // Throws for a state that has no look, so a popup must be set up with one for each state its
    // days can reach.
    const auto found =
        std::ranges::find_if(m_ItemsStateData, [&](const auto& data) { return data->ItemState() == state; });
    if (found == m_ItemsStateData.end())
        throw KeyNotFoundException(Format("A day has no look for {0}", EnumName(state)));
    return *found;
}

void DailyWeeklyChallengeItem::SetState(ItemState state, DailyWeeklyChallengePopupReason reason)
{
    // Everything goes off first; CheckAnimations then turns on the look to start from, which may
    // be an older one than the state's own.
    for (const auto& data : m_ItemsStateData)
        data->SetActive(false);
    m_CurrentState = state;
    CheckAnimations(StateObject(state), state, reason);
}

void DailyWeeklyChallengeItem::Block(bool active)
{
    // Heard by the popup view, which has a single blocker for all days. It is a switch and not a
    // count: the latest signal decides.
    m_SignalBus->Fire(DailyWeeklyChallengeSignals::BlockDailyWeeklyChallengePopupInterface{.Active = active});
}

// Picks one of three ways: a day whose countdown has just ended plays its unlocking, a day with
// new stars after a game plays the win, and any other shows its look directly. It outlives the
// call to SetState, hence the tests of m_Destroyed after the long waits.
Task<> DailyWeeklyChallengeItem::CheckAnimations(
    Ref<DailyWeeklyChallengePopupItemStateData> stateObject, ItemState state, DailyWeeklyChallengePopupReason reason)
{
    const int stars = m_Days->GetCollectedStarsByDayIndex(m_DayIndex);
    if (state == ItemState::Active && reason == DailyWeeklyChallengePopupReason::EndTimer) {
        // The day is already Active, but the locked look has to show once more, as its animator
        // plays the unlocking; 2.5 seconds later the active look takes its place.
        const auto locked = StateObject(ItemState::Lock);
        locked->SetActive(true);
        m_ProgressView->SetStarState(stars);
        if (const auto animator = locked->StateAnimator()) {
            co_await Wait::NextFrame();
            animator->SetTrigger("Unlock");
            co_await Wait::Seconds(2.5);
            if (m_Destroyed)
                co_return;
            locked->SetActive(false);
            stateObject->SetActive(true);
        }
    } else if (reason != DailyWeeklyChallengePopupReason::Lobby && m_Days->GetHasCollectedStarChanges(m_DayIndex)) {
        // Before the game the day was Active, so the win starts from that look. If the last star
        // has made it Done, stateObject is another one and follows after the animation.
        const auto previous = StateObject(ItemState::Active);
        const bool differs = previous != stateObject;
        previous->SetActive(true);
        // Taps are held back just when the look will change under the finger.
        if (differs)
            Block(true);
        if (const auto animator = previous->StateAnimator()) {
            co_await Wait::NextFrame();
            // Starts from the count before the win: with 2 stars now, the animator gets 1, and
            // StarWin adds the new star when the bar is full.
            animator->SetInteger("Stars", stars - 1);
            // Waits until the popup has opened, so that the win isn't played while it springs in.
            co_await Wait::Seconds(PopupOpeningTime);
            if (m_Destroyed)
                co_return;
            co_await m_ProgressView->SetStarStateWithAnimation(stars, [animator] { animator->SetTrigger("StarWin"); });
            co_await Wait::Seconds(3.0);
            if (m_Destroyed)
                co_return;
            // The new look comes on before the old one goes, so the day isn't empty in between.
            stateObject->SetActive(true);
            if (differs)
                previous->SetActive(false);
        }
        Block(false);
    } else {
        m_ProgressView->SetStarState(stars);
        stateObject->SetActive(true);
        // Just an Active day with fewer than three stars tells its animator the count, a frame
        // after its look was turned on.
        if (const auto animator = stateObject->StateAnimator(); animator && state == ItemState::Active && stars < 3) {
            co_await Wait::NextFrame();
            animator->SetInteger("Stars", stars);
        }
    }
    // Reset after the animation, so the win plays once and the next opening takes the plain way.
    if (!m_Destroyed)
        m_Days->ResetHasCollectedStarChanges(m_DayIndex);
}

void DailyWeeklyChallengeItem::SetButtonState()
{
    // While a level loads the Loading button stays, whatever the connection or the ads report.
    if (m_Loading)
        return;
    // Comes before the access type: without a connection the day offers neither play nor ad.
    if (!m_Internet->HasAccessToInternet())
        return m_DailyWeeklyChallengeItemButtons->SetButton(ButtonState::NoConnection);
    switch (m_Days->GetLevelAccessType(m_DayIndex)) {
    case DailyWeeklyChallengeLevelAccessType::Play:
        return m_DailyWeeklyChallengeItemButtons->SetButton(ButtonState::Start);
    case DailyWeeklyChallengeLevelAccessType::PlayWithAd:
        return m_DailyWeeklyChallengeItemButtons->SetButton(ButtonState::StartByAd);
    case DailyWeeklyChallengeLevelAccessType::Retry:
        return m_DailyWeeklyChallengeItemButtons->SetButton(ButtonState::Replay);
    }
}

void DailyWeeklyChallengeItem::SetButtonTutorialState(const std::string& tutorialId)
{
    // Overrides the access type: in this tutorial the day shows the plain Start button, even where
    // it would ask for an ad or a replay. Offline, the button stays as it is.
    if (tutorialId == PlayLevelTutorialId && m_Internet->HasAccessToInternet())
        m_DailyWeeklyChallengeItemButtons->SetButton(ButtonState::Start);
}

void DailyWeeklyChallengeItem::StartClicked()
{
    StartLoadingLevel();
}

void DailyWeeklyChallengeItem::AdShown(AsyncAdvertisingShowResult result)
{
    // Any other result leaves the day as it was, with its button still there for another try.
    if (result == AsyncAdvertisingShowResult::Shown)
        StartLoadingLevel();
}

Task<> DailyWeeklyChallengeItem::StartLoadingLevel()
{
    // A second tap while the level loads starts nothing more.
    if (std::exchange(m_Loading, true))
        co_return;
    // Runs on each way out, early returns and exceptions included, so the day can be tapped again.
    ScopeGuard loaded([this] { m_Loading = false; });
    Block(true);
    m_DailyWeeklyChallengeItemButtons->SetButton(ButtonState::Loading);
    // Stays false if the check throws, so the catch below only has to log: the failure then takes
    // the same way as a plain refusal.
    bool canLoad = false;
    try {
        canLoad = co_await m_Loader->EnsureLevelCanBeLoaded(
            IDailyWeeklyChallengeService::ConvertDayIndexToLevelNumber(m_DayIndex));
    } catch (const std::exception& error) {
        // A damaged file or a week without versions: the day can't be played, and the popup stays usable.
        LoggerCreator::ForChannel("DailyWeeklyChallenge").Error("Day {0} can't be loaded: {1}", m_DayIndex, error);
    }
    if (m_Destroyed)
        co_return;
    // The blocker and the Loading button must both be undone here, or the popup would stay stuck
    // after a failed check.
    if (!canLoad) {
        Block(false);
        m_DailyWeeklyChallengeItemButtons->SetButton(ButtonState::Start);
        co_return;
    }
    // The popup can be open before the challenge's screen has loaded, and the files may be ready
    // sooner than the screen. The wait ends on destruction too, which the next test tells apart.
    co_await Wait::While([this] { return !m_Destroyed && !m_AllowEnterLevel; });
    if (m_Destroyed)
        co_return;
    Block(false);
    m_DailyWeeklyChallengeItemButtons->SetButton(ButtonState::Start);
    // Spent after the check and the wait, so a level that can't be loaded costs no free game.
    m_Days->UseFreeGame(m_DayIndex);
    // Selected before the callback closes the popup and the game is entered, as the game is
    // started for the selected day.
    m_Challenge->SetSelectedLevel(m_DayIndex);
    if (m_ClickCallback)
        m_ClickCallback();
    m_System->EnterGameLevel();
}

void DailyWeeklyChallengeCollectedDaysRewardPanel::SetView()
{
    // Read before the flag is reset in the next statement; the other way round, a change would be
    // lost and no Unlock or Count would play.
    const bool changed = m_Weeks->IsFinishedDaysInWeekRewardChanged(m_WeekRewardType);
    m_Weeks->ResetFinishedDaysInWeekRewardChangedFlag(m_WeekRewardType);
    const bool available = m_Weeks->IsWeekRewardAvailable(m_WeekRewardType);
    const bool collected = m_Weeks->GetWeekRewardCollected(m_WeekRewardType);
    m_AmountText->SetText(ProgressText(m_Weeks->GetFinishedDaysInWeekReward(m_WeekRewardType), MaxDays));
    // The order matters. A collected reward wins over the rest; a newly reached one unlocks;
    // progress short of it counts up; one reached earlier idles. With nothing changed and nothing
    // available, no trigger is set.
    if (collected)
        m_PanelAnimator->SetTrigger("Complete");
    else if (available && changed)
        m_PanelAnimator->SetTrigger("Unlock");
    else if (changed)
        m_PanelAnimator->SetTrigger("Count");
    else if (available)
        m_PanelAnimator->SetTrigger("Idle");
}

void DailyWeeklyChallengeCoinsIconView::SetViewVariant(Variant variant)
{
    for (int index = 0; index < std::ssize(m_Variants); ++index) {
        // The position in the list has to match the enum's number. Empty entries are skipped, and
        // a variant beyond the list hides every view there is.
        if (const auto& view = m_Variants[static_cast<std::size_t>(index)])
            view.SetActive(index == static_cast<int>(variant));
    }
}

void DailyWeeklyChallengeRewardView::Construct(IDailyWeeklyChallengeWeeksService& weeks, IRewardsSystem& rewards)
{
    m_Weeks = &weeks;
    m_Rewards = &rewards;
}

void DailyWeeklyChallengeRewardView::OnEnable()
{
    m_ClaimButton->OnClick.Subscribe(this, [this] { CollectClicked(); });
}

void DailyWeeklyChallengeRewardView::OnDisable()
{
    if (m_ClaimButton)
        m_ClaimButton->OnClick.Unsubscribe(this);
}

void DailyWeeklyChallengeRewardView::Init()
{
    // Not awaited: the views appear one after another while the popup goes on opening.
    SetRewardView(m_Weeks->GetWeeklyRewardsList(m_WeekRewardType).Rewards);
}

Task<> DailyWeeklyChallengeRewardView::SetRewardView(RewardsList rewards)
{
    // Stored before the first await, so a claim works even while the views are still being made.
    // The list is taken by value, as the task may outlive the caller's copy.
    m_CurrentRewards = rewards;
    for (const RewardPtr& reward : rewards) {
        const bool coins = reward->Type == "Coins";
        const auto item = co_await m_Rewards->CreateAndFillContainer(
            reward->Type, coins ? m_CoinsRewardContainer : m_RewardsContainer, Currency::Variant);
        // Without a container the task ends, and the rewards after this one get no view;
        // m_CurrentRewards still holds them all.
        if (!item)
            co_return;
        if (coins) {
            if (const auto icon = item->ViewRoot().GetInChildren<DailyWeeklyChallengeCoinsIconView>())
                icon->SetViewVariant(static_cast<DailyWeeklyChallengeCoinsIconView::Variant>(m_CoinsVariant));
        }
        item->SetValue(reward->Amount);
    }
}

void DailyWeeklyChallengeRewardView::CollectClicked()
{
    // Nothing to pay, or paid before: a second tap ends here, as the list is emptied below.
    if (m_CurrentRewards.empty() || m_Weeks->GetWeekRewardCollected(m_WeekRewardType))
        return;
    std::vector<std::string> starts;
    if (!m_StartSpotVariant.empty())
        starts.push_back(m_StartSpotVariant);
    // Gets a clone, because the flight may still run when m_CurrentRewards is cleared.
    m_RewardAnimationContainer->Animate(m_CurrentRewards.Clone(), starts);
    m_Weeks->CollectWeekReward(m_WeekRewardType);
    m_Animator->SetTrigger("Collect");
    m_CurrentRewards.clear();
}

void DailyWeeklyChallengePopupView::Construct(IPopupManager& popups,
    Kestrel::Platform::Navigator::INavigator& navigator, IDailyWeeklyChallengeService& challenge,
    IDailyWeeklyChallengeDaysService& days, IDailyWeeklyChallengeLevelsLoadService& loader,
    RewardAnimations::IRewardAnimationService& rewardAnimations, IDailyWeeklyChallengeGraphicsOverrideService& graphics,
    IDailyWeeklyChallengeCurrencyService& currency, IDailyWeeklyChallengeTutorialSystem& tutorial,
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& automaticDisplay,
    SignalBus& signalBus, IRewardsSystem& rewards)
{
    m_RewardsSystem = &rewards;
    m_Popups = &popups;
    m_Navigator = &navigator;
    m_Challenge = &challenge;
    m_Days = &days;
    m_Loader = &loader;
    m_RewardAnimations = &rewardAnimations;
    m_Graphics = &graphics;
    m_Currency = &currency;
    m_Tutorial = &tutorial;
    m_AutomaticDisplay = &automaticDisplay;
    m_SignalBus = &signalBus;
    // The popup opens only once a week is stored, so its days are known; past the week's end the last day stays.
    if (challenge.Enabled())
        m_TutorialDay = std::clamp(challenge.GetUnlockedDays() - 1, 0, MaxDays - 1);
    // The day is an index clamped to the week: 3 unlocked days give 2, none gives 0, and in a week
    // of seven a count of 9 gives 6. The signal is sent in any case, so that bindings read the day
    // anew.
    emit tutorialDayChanged();
}

Task<> DailyWeeklyChallengePopupView::InitAsync(ParamMap params)
{
    // Set before anything else, as the tutorial's popup component asks for it in its Run and skips
    // the tutorial without it.
    m_Tutorial->SetPopupOpened(true);
    if (params.Contains(GamePlaceParam))
        m_ChallengePopupReason = static_cast<DailyWeeklyChallengePopupReason>(params.Get<int>(GamePlaceParam));
    const bool isOnItsScreen = IsOnItsScreen();
    if (isOnItsScreen)
        AllowEnterGameLevel();
    // Here as well as when it starts, so that its first rasters, made ahead, show the close as it will be: greyed while
    // the challenge's screen is on its way, which was rasterised in the frame that showed the popup.
    m_CloseButton->SetInteractable(isOnItsScreen);
    // This, the hints and Show run on beside each other; InitAsync returns without waiting for
    // them.
    EnsureLevels();
    PrepareStarHints();
    // Needs the reason read above, which decides whether the days play their animations.
    SetPopup();
    m_FreeGameTimer->Object().SetActive(m_Currency->IsNoAdsPresent());
    for (const auto& reward : m_DailyWeeklyRewardViews)
        reward->Init();
    Show();
    return {};
}

Task<> DailyWeeklyChallengePopupView::EnsureLevels()
{
    // The days' files are checked ahead of a day's play, which checks its own day again, once the popup takes taps and
    // the challenge's screen is up behind it: a check reads its day's files and parses them in the frames after, 1 to
    // 1.5 ms a day that came on top of the popup's making, its stars' hints or the screen's making, which run side by
    // side, in frames of 5 to 14 ms. A day a frame, as the seven of them took 4 ms of one frame where their built-in
    // files came in together. The checks run on side by side, as their downloads may.
    co_await Wait::Until([this] { return m_IsOpen && IsOnItsScreen(); });
    // Levels count from 1 and days from 0, so level 1 is the first day.
    for (int level = 1; level <= MaxDays; ++level) {
        co_await Wait::NextFrame();
        co_await Engine::Detail::AheadShare::UntilShareLeft();
        // Not awaited, so that one slow download doesn't hold up the other days.
        EnsureLevel(level);
    }
}

Task<> DailyWeeklyChallengePopupView::EnsureLevel(int level)
{
    try {
        // Nothing awaits this task, so a failure is caught and logged here; it touches neither the
        // day's look nor its button.
        co_await m_Loader->EnsureLevelCanBeLoaded(level);
    } catch (const std::exception& error) {
        LoggerCreator::ForChannel("DailyWeeklyChallenge").Error("Level {0} can't be loaded: {1}", level, error);
    }
}

// Counts how often the stars' hints will need each template, then prepares that many of it in one
// go. If 21 stars give coins and the two variants have different containers, each container is
// counted 21 times; if they share one, it is counted 42 times.
Task<> DailyWeeklyChallengePopupView::PrepareStarHints()
{
    std::map<std::string, int> counts;
    for (int day = 0; day < std::ssize(m_DailyWeeklyChallengeItems); ++day) {
        for (int star = 0; star < MaxStarsPerDay; ++star) {
            const auto rewards =
                DailyWeeklyChallengePopupStar::MergeRewards(m_Days->GetDayRewardsList(day, star).Rewards);
            for (const RewardPtr& reward : rewards) {
                for (const char* variant : {Currency::VariantProgressHint, Currency::VariantProgressHintCollected}) {
                    for (const auto type : {RewardSystemResourceType::Container, RewardSystemResourceType::Icon})
                        ++counts[(*m_RewardsSystem)[type].GetResource(reward->Type, variant)];
                }
            }
        }
    }
    // A template a frame: even starting to make them costs its frame some milliseconds.
    for (const auto& [key, count] : counts) {
        // A reward without a resource for a variant may give an empty key, which names no
        // template.
        if (key.empty())
            continue;
        Prepare(SceneTemplate(key), count);
        co_await Wait::NextFrame();
    }
}

void DailyWeeklyChallengePopupView::SetPopup()
{
    // With 3 unlocked days, indices 0 to 2 are Active or Done by their stars and the rest are
    // locked.
    const int unlocked = m_Challenge->GetUnlockedDays();
    for (int day = 0; day < std::ssize(m_DailyWeeklyChallengeItems); ++day) {
        const auto& item = m_DailyWeeklyChallengeItems[static_cast<std::size_t>(day)];
        const ItemState state = day >= unlocked ? ItemState::Lock
            : m_Days->IsAllStarsCollected(day)  ? ItemState::Done
                                                : ItemState::Active;
        // State before Init: Init starts the countdown of a day that is already in the Lock state.
        item->SetState(state, m_ChallengePopupReason);
        item->Init([this] { ClosePopupOnItemClick(); });
    }
    m_DaysUntilRestartTimer->SetTimer(m_Challenge->GetRemainingDays(), true);
    m_FreeGameTimer->SetTimer(m_Challenge->GetRemainingDays(), true);
}

Task<> DailyWeeklyChallengePopupView::Show()
{
    // From the lobby the popup waits a little longer before it springs in.
    if (m_ChallengePopupReason == DailyWeeklyChallengePopupReason::Lobby)
        co_await Wait::Seconds(0.3);
    co_await Wait::NextFrame();
    m_Animator->SetTrigger("Show");
    // After an interruption the player is coming out of a game, so the offers for leaving are
    // asked for; any other reason counts as entering.
    m_AutomaticDisplay->AutomaticDisplay(m_ChallengePopupReason == DailyWeeklyChallengePopupReason::Interruption
            ? AutoDisplayPlaces::ExitScene
            : AutoDisplayPlaces::EnterScene);
}

void DailyWeeklyChallengePopupView::OnStart()
{
    m_Navigator->OnNavigationProgressUpdated.Subscribe(
        this, [this](const Kestrel::Platform::Navigator::INavigateState& state, auto progress) {
            // Just the completed load of the challenge's own scene counts. Another report greys
            // the close button again, while the permission to enter a level is not taken back
            // here.
            const bool ready = state.Name() == Resources::GameDailyWeeklySceneName
                && progress == Kestrel::Platform::Navigator::NavigateProgress::NavigationLoaderCompleted;
            m_CloseButton->SetInteractable(ready);
            if (ready)
                AllowEnterGameLevel();
        });
    // The screen may have loaded since the popup was made, before the subscription above could hear of it.
    const bool isOnItsScreen = IsOnItsScreen();
    m_CloseButton->SetInteractable(isOnItsScreen);
    if (isOnItsScreen)
        AllowEnterGameLevel();
    m_Currency->OnNoAdsChanged.Subscribe(
        this, [this] { m_FreeGameTimer->Object().SetActive(m_Currency->IsNoAdsPresent()); });
    m_SignalBus->Subscribe<DailyWeeklyChallengeSignals::BlockDailyWeeklyChallengePopupInterface>(
        this, [this](const DailyWeeklyChallengeSignals::BlockDailyWeeklyChallengePopupInterface& signal) {
            // Obeys the Block calls of the days, whichever of them sent the signal last.
            m_PreventClick.SetActive(signal.Active);
        });
    BlockAtFirst();
}

Task<> DailyWeeklyChallengePopupView::BlockAtFirst()
{
    m_PreventClick.SetActive(true);
    co_await Wait::Seconds(ShowPopupAnimationTime);
    m_PreventClick.SetActive(false);
    // Releases EnsureLevels, which waits for this flag and for the challenge's screen.
    m_IsOpen = true;
}

void DailyWeeklyChallengePopupView::OnDestroy()
{
    m_SignalBus->Unsubscribe<DailyWeeklyChallengeSignals::BlockDailyWeeklyChallengePopupInterface>(this);
    // Undoes what InitAsync reported, so that the tutorial no longer counts the popup as open.
    m_Tutorial->SetPopupOpened(false);
}

bool DailyWeeklyChallengePopupView::IsOnItsScreen() const
{
    // The navigator names the challenge's screen current as soon as it begins to make it. Until it has loaded, a close
    // would close the popup and ask for the lobby while that navigation still runs, which drops the request: the player
    // was left on the challenge's screen without its week.
    const auto state = m_Navigator->CurrentState();
    return state && state->Name() == Resources::GameDailyWeeklySceneName && !m_Navigator->IsNavigating();
}

void DailyWeeklyChallengePopupView::AllowEnterGameLevel()
{
    for (const auto& item : m_DailyWeeklyChallengeItems)
        item->AllowEnterGameLevel();
}

void DailyWeeklyChallengePopupView::ClosePopupOnItemClick()
{
    // Clears the reward animations before the popup goes. No navigation follows, as the day that
    // called this enters its game itself.
    m_RewardAnimations->ResetAmountsAndAnimation();
    m_Popups->ClosePopup(m_Graphics->GetMainPopupPath());
}

void DailyWeeklyChallengePopupView::ClosePopupToLobby()
{
    m_RewardAnimations->ResetAmountsAndAnimation();
    // The countdown is stopped and the popup closed before the navigation is asked for, so that
    // the lobby doesn't load under an open popup.
    m_DaysUntilRestartTimer->StopTimer();
    m_Popups->ClosePopup(m_Graphics->GetMainPopupPath());
    m_Navigator->Navigate("GameLobby");
}

Task<> DailyWeeklyChallengeTimerPopupView::InitAsync(ParamMap)
{
    // Fractions are dropped, not rounded: 125.9 seconds become 125 and read 2:05.
    const auto seconds = static_cast<std::int64_t>(std::trunc(m_Challenge->GetCurrentLevelTimerValue()));
    m_TimerValueText->SetText(Format("{0}:{1:00}", seconds / 60, seconds % 60));
    return {};
}

void DailyWeeklyChallengeWinPopupView::Construct(IDailyWeeklyChallengeService& challenge,
    IDailyWeeklyChallengeDaysService& days, IRewardsSystem& rewards, IPopupManager& popups,
    IDailyWeeklyChallengeGraphicsOverrideService& graphics)
{
    m_Challenge = &challenge;
    m_Days = &days;
    m_RewardsSystem = &rewards;
    m_Popups = &popups;
    m_Graphics = &graphics;
}

Task<> DailyWeeklyChallengeWinPopupView::InitAsync(ParamMap)
{
    // Clears out whatever the containers held, so that just the views made below show.
    m_RewardsContainer.DestroyChildren();
    m_CoinsContainer.DestroyChildren();
    const int day = m_Challenge->SelectedDayIndex();
    const int stars = m_Days->GetCollectedStarsByDayIndex(day);
    RewardsList rewards;
    // The stars are paid while the popup is being made: the views and the flight afterwards only
    // show it. The rewards are cloned before CollectDayReward, and stars that were paid earlier
    // are skipped.
    for (int star = 0; star < stars; ++star) {
        if (!m_Days->IsDayRewardAvailable(day, star))
            continue;
        for (const RewardPtr& reward : m_Days->GetDayRewardsList(day, star).Rewards)
            rewards.push_back(reward->Clone());
        m_Days->CollectDayReward(day, star);
    }
    // With nothing to pay m_Rewards stays as it was, and closing needs no flight if it is empty.
    if (!rewards.empty()) {
        m_Rewards = DailyWeeklyChallengePopupStar::MergeRewards(rewards);
        CreateViews(m_Rewards);
    }
    return {};
}

Task<> DailyWeeklyChallengeWinPopupView::CreateViews(RewardsList rewards)
{
    // The coins have a container of their own, which is hidden when no reward is coins.
    m_CoinsContainer.SetActive(
        std::ranges::any_of(rewards, [](const RewardPtr& reward) { return reward->Type == "Coins"; }));
    for (const RewardPtr& reward : rewards) {
        const bool coins = reward->Type == "Coins";
        const auto item = co_await m_RewardsSystem->CreateAndFillContainer(
            reward->Type, coins ? m_CoinsContainer : m_RewardsContainer, Currency::VariantFinalPopup);
        if (!item)
            co_return;
        // The close button was tapped while this container was being made. DestroyViews may have
        // emptied the list already, so the late view is destroyed here instead of being added.
        if (m_Closing) {
            item->GetSceneObject().Destroy();
            co_return;
        }
        item->SetValue(reward->Amount);
        m_RewardItemViewContainers.push_back(item);
    }
}

void DailyWeeklyChallengeWinPopupView::OnEnable()
{
    m_CloseButton->OnClick.Subscribe(this, [this] {
        // A second tap would start a second flight for the same rewards.
        m_CloseButton->SetInteractable(false);
        // Set before the two tasks start, so that CreateViews adds no more views. The flight comes
        // first, and DestroyViews waits a frame before it removes the views the flight takes over.
        m_Closing = true;
        FlyAndClose();
        DestroyViews();
    });
}

void DailyWeeklyChallengeWinPopupView::OnDisable()
{
    if (m_CloseButton)
        m_CloseButton->OnClick.Unsubscribe(this);
}

Task<> DailyWeeklyChallengeWinPopupView::DestroyViews()
{
    // The flight has taken over the rewards: their views would show them twice.
    co_await Wait::NextFrame();
    // The list is emptied in the same step, so no destroyed view stays in it.
    for (const auto& view : std::exchange(m_RewardItemViewContainers, {})) {
        if (view)
            view->GetSceneObject().Destroy();
    }
}

Task<> DailyWeeklyChallengeWinPopupView::FlyAndClose()
{
    // The popup stays open until the flight has landed; without rewards it closes at once.
    if (!m_Rewards.empty())
        co_await m_RewardAnimationContainer->Animate(m_Rewards);
    m_Popups->ClosePopup(m_Graphics->GetWinPopupPath());
}

void DailyWeeklyChallengeInterruptionEndView::Construct(
    IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeDaysService& days, IRewardsSystem& rewards)
{
    m_Challenge = &challenge;
    m_Days = &days;
    m_RewardsSystem = &rewards;
}

void DailyWeeklyChallengeInterruptionEndView::Init()
{
    m_RewardsContainer.DestroyChildren();
    // Collects the list for show and for the flight, without paying it; m_HasReward then decides
    // the button's text and which view follows in the interruption popup.
    m_Rewards = UnpaidStarRewards(*m_Days, m_Challenge->SelectedDayIndex());
    m_HasReward = !m_Rewards.empty();
    if (m_HasReward)
        CreateViews(m_Rewards);
    m_HasRewardsButtonText.SetActive(m_HasReward);
    m_NoRewardsButtonText.SetActive(!m_HasReward);
    m_AdButton->OnPlaceShown.Subscribe(this, [this](AsyncAdvertisingShowResult result) {
        // m_Leaving is shared with ClickIgnoreAd: whichever way out is taken first blocks the
        // other, so the popup hears one of the two events.
        if (result == AsyncAdvertisingShowResult::Shown && !m_Leaving) {
            m_Leaving = true;
            OnAdWatched.SafeInvoke();
        }
    });
}

void DailyWeeklyChallengeInterruptionEndView::OnDestroy()
{
    if (m_AdButton)
        m_AdButton->OnPlaceShown.Unsubscribe(this);
}

Task<> DailyWeeklyChallengeInterruptionEndView::CreateViews(RewardsList rewards)
{
    for (const RewardPtr& reward : rewards) {
        const auto item = co_await m_RewardsSystem->CreateAndFillContainer(
            reward->Type, m_RewardsContainer, Currency::VariantFinalPopup);
        if (!item)
            co_return;
        item->SetValue(reward->Amount);
        m_RewardItemViewContainers.push_back(item);
    }
}

void DailyWeeklyChallengeInterruptionEndView::ClickToCollectRewards()
{
    const int day = m_Challenge->SelectedDayIndex();
    const int stars = m_Days->GetCollectedStarsByDayIndex(day);
    for (int star = 0; star < stars; ++star) {
        // Walks the stars of the selected day again and pays those that are still open, separately
        // from the flight that IgnoreAd shows.
        if (m_Days->IsDayRewardAvailable(day, star))
            m_Days->CollectDayReward(day, star);
    }
}

void DailyWeeklyChallengeInterruptionEndView::ClickIgnoreAd()
{
    // Taps after the first, or after a watched ad, do nothing.
    if (!std::exchange(m_Leaving, true))
        IgnoreAd();
}

Task<> DailyWeeklyChallengeInterruptionEndView::IgnoreAd()
{
    if (m_HasReward) {
        // The still views are hidden, because the flight shows the same rewards; the buttons go
        // too, as the way out is already chosen.
        for (const auto& view : m_RewardItemViewContainers) {
            if (view)
                view->GetSceneObject().SetActive(false);
        }
        m_ButtonsContainer.SetActive(false);
        co_await m_RewardAnimationContainer->Animate(m_Rewards);
    }
    // Told after the flight, since the interruption popup closes itself on this event and would
    // cut the animation short.
    OnAdIgnored.SafeInvoke();
    m_RewardItemViewContainers.clear();
}

void DailyWeeklyChallengeInterruption::Construct(IPopupManager& popups, IDailyWeeklyChallengeSystem& system,
    IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeInterruptionService& service,
    IDailyWeeklyChallengeInterruptionSystem& interruptions,
    MahjongGameInterruptionPopup::IMahjongGameInterruptionService& mainInterruptions, ShopPopup::IShopPopupSystem& shop)
{
    m_Popups = &popups;
    m_System = &system;
    m_Challenge = &challenge;
    m_Service = &service;
    m_Interruptions = &interruptions;
    m_MainInterruptions = &mainInterruptions;
    m_Shop = &shop;
}

std::string DailyWeeklyChallengeInterruption::GameMode() const
{
    // Ends in the day's index, as in a trailing 2 for the third day, so continues are counted per
    // day; UniqId adds the week, so they start anew with the next one.
    return DailyWeeklyChallengeInterruptionConstants::GameMode + std::to_string(m_Challenge->SelectedDayIndex());
}

std::string DailyWeeklyChallengeInterruption::UniqId() const
{
    return std::to_string(m_Challenge->CurrentWeekIndex());
}

Task<> DailyWeeklyChallengeInterruption::InitAsync(ParamMap params)
{
    m_PopupParams =
        params.Get<DailyWeeklyChallengeInterruptionData>(DailyWeeklyChallengeInterruptionConstants::DataParam);
    const DailyWeeklyChallengeInterruptionReason reason = m_PopupParams.Reason;
    const QString variant = reason == DailyWeeklyChallengeInterruptionReason::TimeElapsed ? "time"
        : reason == DailyWeeklyChallengeInterruptionReason::HandOverflow                  ? "hand"
                                                                                          : "quit";
    // The signal goes out just on a real change, so a popup made again for the same reason doesn't
    // rebuild what is bound to it.
    if (std::exchange(m_Variant, variant) != variant)
        emit variantChanged();
    // These names have to stay the same as those Revive gives to UpdateContinueCount for a full
    // hand and for a time-out.
    switch (reason) {
    case DailyWeeklyChallengeInterruptionReason::HandOverflow: m_Reason = "HandOverflow"; break;
    case DailyWeeklyChallengeInterruptionReason::TimeElapsed:
        m_Reason = DailyWeeklyChallengeInterruptionConstants::ReasonOutOfTime;
        break;
    case DailyWeeklyChallengeInterruptionReason::Exit: m_Reason = "SettingsExit"; break;
    }
    // Leaving by choice is not a continue that is bought, so the stored price stays untouched and
    // the coins panel below is hidden.
    if (reason != DailyWeeklyChallengeInterruptionReason::Exit)
        m_ContinuePrice = m_Service->GetReviveCoinsPrice(reason);

    m_CoinsTopPanelObject.SetActive(reason != DailyWeeklyChallengeInterruptionReason::Exit);
    const int price = m_Service->GetReviveCoinsPrice(reason);
    for (std::size_t label = 0; label < m_PriceLabels.size(); ++label) {
        // The two lists are matched by position; a label beyond the formats gets an empty one
        // instead of reading past the end.
        const std::string format = label < m_PriceLabelFormats.size() ? m_PriceLabelFormats[label] : "";
        m_PriceLabels[label]->SetText(FramedAmountText(format, price));
    }
    if (reason == DailyWeeklyChallengeInterruptionReason::TimeElapsed) {
        const std::int64_t seconds = m_Service->GetReviveReward(reason);
        m_TimerLabel->SetText(
            m_TimerLabelFormat.empty() ? std::to_string(seconds) : Format(m_TimerLabelFormat, seconds));
    }
    const auto progress = std::ranges::find_if(
        m_PopupParams.Data, [](const auto& row) { return row.Key() == InterruptionContent::Progress; });
    // The progress row has to be both present and active; its absence hides the text.
    const bool showProgress = progress != m_PopupParams.Data.end() && progress->Active();
    m_FieldProgressObject.SetActive(showProgress);
    // Shows what is left, kept within 0 to 100: 35 percent done leaves 65, and a reported 110
    // gives 0 instead of -10.
    if (showProgress)
        m_FieldProgressLeftText->SetText(
            Format(m_FieldProgressTextLeftTemplate, std::clamp(100 - m_PopupParams.FieldCompletionPercent, 0, 100)));

    // Has to run before Next can be tapped, which asks the end view whether it has a reward. A
    // watched ad restarts the level; a refused one leads back to the week popup.
    m_EndViewPopup->Init();
    m_EndViewPopup->OnAdWatched.Subscribe(this, [this] { Close(CloseReason::RestartLevel); });
    m_EndViewPopup->OnAdIgnored.Subscribe(this, [this] { Close(CloseReason::BackToMainPopup); });
    OnPopupUpdated.SafeInvoke();
    return {};
}

void DailyWeeklyChallengeInterruption::OnStart()
{
    const DailyWeeklyChallengeInterruptionReason reason = m_PopupParams.Reason;
    // The hand is shown for an overflow alone, and its dominoes are created just then.
    m_HandObject->Object().SetActive(reason == DailyWeeklyChallengeInterruptionReason::HandOverflow);
    if (reason == DailyWeeklyChallengeInterruptionReason::HandOverflow)
        m_HandObject->CreateDomino();
    switch (reason) {
    case DailyWeeklyChallengeInterruptionReason::TimeElapsed: m_Animator->SetTrigger(m_TimerOpenTrigger); break;
    case DailyWeeklyChallengeInterruptionReason::HandOverflow: m_Animator->SetTrigger(m_FailOpenTrigger); break;
    case DailyWeeklyChallengeInterruptionReason::Exit: m_Animator->SetTrigger(m_QuitOpenTrigger); break;
    }
}

void DailyWeeklyChallengeInterruption::OnDestroy()
{
    if (m_EndViewPopup) {
        m_EndViewPopup->OnAdWatched.Unsubscribe(this);
        m_EndViewPopup->OnAdIgnored.Unsubscribe(this);
    }
}

void DailyWeeklyChallengeInterruption::Revive()
{
    // Once the popup has closed itself, or while the service refuses a revive, a tap does nothing.
    if (m_Closed || !m_Service->IsCanUseReviveNow())
        return;
    OnContinueClicked.SafeInvoke();
    const DailyWeeklyChallengeInterruptionReason reason = m_PopupParams.Reason;
    // On success the continue is counted, except after Exit, and the popup closes. Otherwise the
    // shop opens over it and m_Closed stays false, so the player can try again after buying.
    if (m_Service->Revive(reason)) {
        if (reason != DailyWeeklyChallengeInterruptionReason::Exit)
            m_MainInterruptions->UpdateContinueCount(GameMode(),
                reason == DailyWeeklyChallengeInterruptionReason::TimeElapsed
                    ? DailyWeeklyChallengeInterruptionConstants::ReasonOutOfTime
                    : "HandOverflow",
                UniqId());
        Close(CloseReason::Continue);
    } else {
        m_Shop->ShowPopup("continue", PopupName());
    }
}

void DailyWeeklyChallengeInterruption::CloseClick()
{
    // In the other cases the cross leads on to the end view. After Exit it means playing on, and
    // closes just the popup.
    if (m_PopupParams.Reason != DailyWeeklyChallengeInterruptionReason::Exit)
        return Next();
    Close(CloseReason::OnlyClosePopup);
    OnPlayOnClicked.SafeInvoke();
}

void DailyWeeklyChallengeInterruption::Next()
{
    if (m_Closed)
        return;
    // The first call shows the end view and raises the index to 1; the second finds it above 0 and
    // closes the popup for good.
    if (m_ViewIndex++ == 0) {
        m_HandObject->StopHighlighting();
        m_Animator->SetTrigger(m_EndViewPopup->HasReward() ? m_NextViewTrigger : m_NextNoBoostersViewTrigger);
        OnPopupUpdated.SafeInvoke();
        return;
    }
    Close(CloseReason::BackToMainPopup);
}

void DailyWeeklyChallengeInterruption::Close(CloseReason reason)
{
    // The popup ends once, whichever of its ways out is taken first.
    if (std::exchange(m_Closed, true))
        return;
    m_HandObject->StopHighlighting();
    // Closed before the services are told, since restarting or reopening the challenge's scene
    // shows something new in its place.
    m_Popups->ClosePopup(PopupName());
    switch (reason) {
    case CloseReason::OnlyClosePopup:
        // Playing on is a continue, so that a time-out or a full hand that came meanwhile follows.
        m_Interruptions->InterruptionPopupClosed(true);
        break;
    case CloseReason::Continue: m_Interruptions->InterruptionPopupClosed(true); break;
    case CloseReason::RestartLevel:
        // False ends the interruption without a continue. It is reported before the system
        // restarts or opens a scene, so the interruption is over by then.
        m_Interruptions->InterruptionPopupClosed(false);
        m_System->RestartChallengeScene();
        break;
    case CloseReason::BackToMainPopup:
        m_Interruptions->InterruptionPopupClosed(false);
        m_System->OpenChallengeSceneAfterPopups(DailyWeeklyChallengePopupReason::Interruption);
        break;
    }
}

void DailyWeeklyChallengeInterruptionPopupStar::Construct(
    IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeDaysService& days)
{
    m_Challenge = &challenge;
    m_Days = &days;
}

void DailyWeeklyChallengeInterruptionPopupStar::OnCreate()
{
    // The index counts from 1: with 2 stars collected, 1 and 2 show and 3 is hidden. Without a
    // selected day the star stays as it was set up.
    if (m_StarObject && m_Challenge->HasSelectedDay())
        m_StarObject.SetActive(m_Days->GetCurrentDayCollectedStars() >= m_StarIndex);
}

void DailyWeeklyChallengeButtonHint::OnStart()
{
    m_Button->OnClick.Subscribe(this, [this] { ShowHint(); });
}

void DailyWeeklyChallengeButtonHint::OnDestroy()
{
    if (m_Button)
        m_Button->OnClick.Unsubscribe(this);
}

Task<> DailyWeeklyChallengeButtonHint::ShowHint()
{
    // Taps while the hint shows are dropped; the guard below frees it when the task ends.
    if (std::exchange(m_HintShowed, true))
        co_return;
    ScopeGuard idle([this] { m_HintShowed = false; });
    m_Hint.SetActive(true);
    co_await Wait::Seconds(m_ShowingTime);
    // The closing animation is optional, but the half second it gets is waited in either case: a
    // showing time of 2 keeps the hint active for 2.5 seconds.
    if (const auto animator = m_Hint.Get<Animator>())
        animator->SetTrigger("Close");
    co_await Wait::Seconds(0.5);
    m_Hint.SetActive(false);
}

} // namespace Features::DailyWeeklyChallenge
