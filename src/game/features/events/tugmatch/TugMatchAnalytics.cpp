/*
 * Reports the match to analytics: stage starts, stage results and openings of the start popup, and
 * marks reward balance changes with their stage. Init hooks the service to the table and the level
 * trackers, after which reports follow from their events. Stat takes the snapshot that all the
 * stage reports share.
 */
#include "game/features/events/tugmatch/TugMatchAnalytics.h"

#include "game/features/events/tugmatch/TugMatchConstants.h"

namespace Features::TugMatch {

using namespace TugMatchAnalyticsConstants;

void TugMatchAnalyticsService::Init()
{
    m_Trackers.SubLevelEventsParametersCollected.Subscribe(
        this, [this](MahjongGameTrackers::MahjongGameTrackerEvents& events) {
            // Outside a match the tracker's event is left as it came.
            if (!m_Data.InGame())
                return;
            const auto stat = Stat();
            events.TugMatch = MahjongGameTrackers::EventSubLevelModelWithStage{
                .Attempted = stat.Attempted, .Stage = stat.Stage, .TimeLeft = stat.TimeLeft};
        });
    m_Table.OnStageStarted.Subscribe(this, [this] {
        m_Analytics.Send(StageStarted, TugMatchStageStartedModelContainer{.TugMatchStageStartedModel = Stat()});
    });
    // The flag that comes with the event is ignored; StageCompleted works the result out from the
    // counts and the clock.
    m_Table.OnStageCompleted.Subscribe(this, [this](bool) { StageCompleted(); });
}

TugMatchStageStartedModel TugMatchAnalyticsService::Stat() const
{
    // After 3 wins and 2 fails, Attempted is 6, counting the current try. Table stage 0 is
    // reported as 1, but the target is looked up by the index from 0. 90.9 s left becomes 90.
    const DateTime today = Time::LocalNow();
    return {.LocalDateTime = Format("{0}-{1:00}-{2:00}", today.Year(), today.Month(), today.Day()),
        .Attempted = m_Data.WinCount() + m_Data.FailCount() + 1,
        .Stage = m_Table.Stage() + 1,
        .TimeLeft = static_cast<std::int64_t>(m_Timers.TimeSpanToGameEnd().TotalSeconds()),
        .Target = m_Configs.GetStageWinCount(m_Table.Stage())};
}

void TugMatchAnalyticsService::StageCompleted()
{
    const int player = m_Table.PlayerWinCount();
    const int opponent = m_Table.OpponentWinCount();
    // The clock is asked first, so a stage that completes at or after the end is 2 even if the
    // player leads. Before the end, 3 to 3 gives 1 and 2 to 3 gives 0.
    const int win = m_Timers.GameEndDateTime() <= Time::LocalNow() ? 2 : player >= opponent ? 1 : 0;
    // The namespace is spelled out because the method of the same name hides the constant here.
    m_Analytics.Send(TugMatchAnalyticsConstants::StageCompleted,
        TugMatchEndedModelContainer{.TugMatchEndedModel = Stat(),
            .TugMatchResultModel = {.Win = win, .UserProgress = player, .OpponentProgress = opponent}});
}

void TugMatchAnalyticsService::SendPopupStartOpenedEvent(const std::optional<std::string>& gamePlace)
{
    m_Analytics.Send(PopupStartOpenedEventKey,
        TugMatchDisplayStartViewModel{.PopupName = StartingPopupName, .PopupGamePlace = gamePlace});
}

void TugMatchAnalyticsEventPreprocessor::Process(IAnalyticsEvent& event)
{
    if (event.Name() != BalanceChanged
        || event.TryGetValue(Reason) != std::optional<std::string>(TugMatchConstants::RewardReason))
        return;
    try {
        const auto extra = event.TryGetValue(ExtraParamName);
        Json params = extra ? Json::Parse(*extra) : Json::Object();
        // A stage that is already there is kept, so processing an event twice changes nothing
        // more.
        if (!params.IsObject() || params.Contains(Stage))
            return;
        // This is the table's own index, without the 1 that Stat adds.
        params[Stage] = m_Table.Stage();
        event.AddParam(ExtraParamName, params.Dump());
    } catch (const std::exception&) {
        // An extra text that is no object goes on as it was.
    }
}

} // namespace Features::TugMatch
