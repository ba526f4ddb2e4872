/*
 * Adds the challenge's data to analytics: one event at start, one for each opening of the main
 * popup, parameters for the game mode, and extra fields in the report of a finished board. The
 * constructor hooks into the timer, level and tracker events, which maintain a time-out flag and a
 * revive count. When the trackers collect the end of a sublevel, both are written into extended
 * copies of its records. Nothing is hooked up or sent while the challenge is off.
 */
#include "game/features/events/dailyweeklychallenge/analytics/DailyWeeklyChallengeAnalyticsService.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeAnalyticsConstants;
using namespace MahjongGameTrackers;

namespace {

// The extra records derive from the board's own, so they can take their place in the action's
// shared pointers.
struct ChallengeTrackerSubLevelResult : MahjongGameTrackerSubLevelResult {
    int DailyWeeklyChallengeStars = 0;

    // Overridden so that the added field is written too when the record is reached through a
    // pointer to its base.
    RECORD(Base<MahjongGameTrackerSubLevelResult>(this), As("dwc_stars", DailyWeeklyChallengeStars))
    Json ToJson() const override { return RecordMapper::Write(*this); }
};

struct ChallengeTrackerTimeSpent : MahjongGameTrackerTimeSpent {
    int GameLevelTimeLeft = 0;

    RECORD(Base<MahjongGameTrackerTimeSpent>(this), As("tleft", GameLevelTimeLeft))
    Json ToJson() const override { return RecordMapper::Write(*this); }
};

struct ChallengeTrackerBoosters : MahjongGameTrackerBoosters {
    int TimeReviveUsed = 0;

    RECORD(Base<MahjongGameTrackerBoosters>(this), As("t", TimeReviveUsed))
    Json ToJson() const override { return RecordMapper::Write(*this); }
};

/// The board's record copied through its JSON into the challenge's.
template <class Derived, class Basic>
std::shared_ptr<Derived> Extend(const std::shared_ptr<Basic>& basic)
{
    // Without a basic record the result keeps its defaults. Otherwise only the base part is
    // filled, and the caller sets the added field.
    auto derived = std::make_shared<Derived>();
    if (basic)
        Populate(RecordMapper::Write(*basic), static_cast<Basic&>(*derived));
    return derived;
}

} // namespace

// The levels, game modes and system services are needed only here and are not stored.
DailyWeeklyChallengeAnalyticsService::DailyWeeklyChallengeAnalyticsService(
    Kestrel::Platform::Analytics::IAnalyticsManager& analytics, IMahjongGameTrackersService& trackers,
    IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeDaysService& days,
    IDailyWeeklyChallengeLevelsService& levels, Kestrel::Template::Analytics::IAnalyticsGameModeManager& gameModes,
    IDailyWeeklyChallengeGameTimeService& time, Kestrel::Platform::Navigator::INavigator& navigator,
    IDailyWeeklyChallengeSystem& system)
    : m_Analytics(analytics),
      m_Trackers(trackers),
      m_Challenge(challenge),
      m_Days(days),
      m_Time(time),
      m_Navigator(navigator)
{
    if (!m_Challenge.Enabled())
        return;
    m_Time.TimeElapsed.Subscribe(this, [this] {
        m_TimeRanOut = true;
        m_Trackers.CustomLevelInterruptionHappened(LevelInterruptionTimeElapsedEventName);
    });
    // Extra time puts the level back in play, so a later win or exit must not be reported as a
    // time-out.
    m_Time.AddTimeRequested.Subscribe(this, [this] {
        m_TimeRanOut = false;
        ++m_TimeRevives;
        m_Trackers.CustomReviveUsed();
    });
    // Both values belong to one run of a level; without this, a new run would report the revives
    // of the last one.
    levels.OnLevelStarted.Subscribe(this, [this] {
        m_TimeRanOut = false;
        m_TimeRevives = 0;
    });
    // Challenge levels are not announced by the main levels service, so the trackers are given
    // this one.
    m_Trackers.RegisterCustomLevelsService(levels);
    m_Trackers.SubLevelEndParametersCollected.Subscribe(this, &DailyWeeklyChallengeAnalyticsService::ExtendSubLevelEnd);
    gameModes.RegisterProvider(*this);
    system.DailyWeeklyOpened.Subscribe(this, [this](const auto&, const std::string& place) {
        m_Analytics.Send(ChallengePopupOpened{.PopupGamePlace = place});
    });
}

// Needs a stored week, as CurrentWeekIndex() throws without one. Days are keyed from 1: day index
// 0 is sent as "1" and 6 as "7".
void DailyWeeklyChallengeAnalyticsService::Init()
{
    if (!m_Challenge.Enabled())
        return;
    ChallengeStarted started{.WeekIndex = m_Challenge.CurrentWeekIndex()};
    for (int day = 0; day < DailyWeeklyChallengeConstants::MaxDays; ++day)
        started.StarsForDays.insert_or_assign(std::to_string(day + 1), m_Days.GetCollectedStarsByDayIndex(day));
    m_Analytics.Send(started);
}

// True only on the challenge's own scene; without a current state it is false.
bool DailyWeeklyChallengeAnalyticsService::Active() const
{
    const auto state = m_Navigator.CurrentState();
    return state && state->Name() == DailyWeeklyChallengeConstants::Resources::GameDailyWeeklySceneName;
}

Json DailyWeeklyChallengeAnalyticsService::CollectModeParams() const
{
    // Asking for the level number without a selected day would throw, so only the week is filled
    // and the other fields stay 0.
    if (!m_Challenge.HasSelectedDay())
        return ToJson(ChallengeGameModeParams{.WeekIndex = m_Challenge.CurrentWeekIndex()});
    return ToJson(ChallengeGameModeParams{.WeekIndex = m_Challenge.CurrentWeekIndex(),
        .LevelNumber = m_Challenge.SelectedDayLevelNumber(),
        .AttemptNumber = m_Days.SelectedLevelAttempt() + 1});
}

// Each record is extended, completed and only then put into the action, so a failure leaves that
// record as it was and keeps those already replaced.
void DailyWeeklyChallengeAnalyticsService::ExtendSubLevelEnd(MahjongGameTrackerSubLevelEndAction& action)
{
    if (!Active())
        return;
    // Whatever fails here leaves the report as far as it got.
    try {
        auto result = Extend<ChallengeTrackerSubLevelResult>(action.SubLvlResult);
        result->DailyWeeklyChallengeStars = m_Days.GetCurrentDayCollectedStars();
        if (m_TimeRanOut)
            result->Result = TimeElapsedLevelResultCode;
        action.SubLvlResult = result;

        auto timeSpent = Extend<ChallengeTrackerTimeSpent>(action.TimeSpent);
        // The cast drops the fraction: 12.5 seconds left are reported as 12.
        timeSpent->GameLevelTimeLeft = static_cast<int>(m_Time.TimeLeft());
        action.TimeSpent = timeSpent;

        auto boosters = Extend<ChallengeTrackerBoosters>(action.BoostersUsed);
        boosters->TimeReviveUsed = m_TimeRevives;
        action.BoostersUsed = boosters;
    } catch (const std::exception&) {
    }
}

void DailyWeeklyChallengeAnalyticsInitCommand::BindDependencies()
{
    Bind<IDailyWeeklyChallengeAnalyticsService>().To<DailyWeeklyChallengeAnalyticsService>();
}

Task<> DailyWeeklyChallengeAnalyticsInitCommand::InitServices()
{
    Resolve<IDailyWeeklyChallengeAnalyticsService>().Init();
    return {};
}

} // namespace Features::DailyWeeklyChallenge
