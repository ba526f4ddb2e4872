/*
 * Turns the time task's events into analytics: Init subscribes to the level trackers and to the
 * start, win and loss of a game, and the handlers build their payloads through Stat when an event
 * arrives. The order of calls matters for that reason: the counts, the winner flag and the target
 * level are read as they stand when the event is raised.
 */
#include "game/features/events/timetask/TimeTaskAnalyticsService.h"

#include "game/features/events/timetask/TimeTaskConstants.h"

namespace Features::TimeTask {

using namespace TimeTaskConstants::Analytics;

TimeTaskAnalyticsService::TimeTaskAnalyticsService(ITimeTaskConfigs& configs, ITimeTaskGeneralDataProvider& data,
    ITimeTaskService& service, ITimeTaskGameService& game, ITimeTaskTimersProvider& timers,
    MahjongGameTrackers::IMahjongGameTrackersService& trackers, UserProgress::IUserProgressService& progress,
    Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
    : m_Configs(configs),
      m_Data(data),
      m_Service(service),
      m_Game(game),
      m_Timers(timers),
      m_Trackers(trackers),
      m_Progress(progress),
      m_Analytics(analytics)
{
}

void TimeTaskAnalyticsService::Init()
{
    m_Trackers.SubLevelEventsParametersCollected.Subscribe(
        this, [this](MahjongGameTrackers::MahjongGameTrackerEvents& events) {
            if (!m_Data.InGame())
                return;
            // The running game is in neither count yet, hence the 1: after one win and one loss
            // this is attempt 3.
            const auto stat = Stat(m_Data.WinCount() + m_Data.FailCount() + 1);
            events.TimeTask = MahjongGameTrackers::EventSubLevelModel{
                .SeqId = stat.SeqId, .Attempted = stat.Attempted, .TimeLeft = stat.TimeLeft};
        });
    m_Service.OnEventStarted.Subscribe(this, [this] {
        m_Analytics.Send(EventStarted,
            TimeTaskStageStartedModelContainer{.StartedModel = Stat(m_Data.WinCount() + m_Data.FailCount() + 1)});
    });
    m_Service.OnEventWon.Subscribe(this, &TimeTaskAnalyticsService::Ended);
    m_Service.OnEventLost.Subscribe(this, &TimeTaskAnalyticsService::Ended);
}

TimeTaskStartedModel TimeTaskAnalyticsService::Stat(int attempted) const
{
    const DateTime today = Time::LocalNow();
    return {.SeqId = m_Data.EventLaunchCounter(),
        .LocalDateTime = Format("{0}-{1:00}-{2:00}", today.Year(), today.Month(), today.Day()),
        .Attempted = attempted,
        .TimeLeft = static_cast<std::int64_t>(m_Timers.TimeSpanToGameEnd().TotalSeconds()),
        .Target = m_Configs.TargetLevels()};
}

// The ended game is taken as counted already, so no 1 is added and the number matches the one sent
// at its start. A false report sends nothing.
void TimeTaskAnalyticsService::Ended(bool report)
{
    if (!report)
        return;
    // WinLevel is the target plus the level at the start, so the sum gives the levels won since
    // then: target 5, start 20 and level 23 give 5 + 23 - 25 = 3.
    m_Analytics.Send(EventCompleted,
        TimeTaskEndedModelContainer{.EndedModel = Stat(m_Data.WinCount() + m_Data.FailCount()),
            .ResultModel = {.Win = m_Data.Winner() ? 1 : 2,
                .UserProgress = m_Configs.TargetLevels() + m_Progress.GetLevel() - m_Game.WinLevel()}});
}

void TimeTaskAnalyticsService::SendPopupStartOpenedEvent(const std::string& gamePlace)
{
    m_Analytics.Send(PopupStartOpenedEventKey,
        TimeTaskDisplayStartViewModel{.PopupName = StartingPopupName, .PopupGamePlace = gamePlace});
}

} // namespace Features::TimeTask
