/*
 * Reports the start and the end of a coins rush run and the opening of its start panel, and adds
 * the rush's part to the sub-level reports. The keeper makes two commands that join the rush's
 * processor, and executing one sends the matching report through the provider. The provider reads
 * the run's state at the moment of sending, so a command has to be executed once that state is up
 * to date.
 */
#include "game/features/events/coinsrush/CoinsRushAnalytics.h"

#include "game/features/board/mahjonggametrackers/MahjongGameTrackersRecords.h"
#include "game/features/events/coinsrush/CoinsRushConstants.h"

namespace Features::CoinsRush {

using namespace CoinsRushConstants::Analytics;

namespace {

// Month and day are padded to two digits, so month 4 and day 9 end the text in "-04-09".
std::string LocalDay()
{
    const DateTime today = Time::LocalNow();
    return Format("{0}-{1:00}-{2:00}", today.Year(), today.Month(), today.Day());
}

} // namespace

void CoinsRushCommandsAnalytics::SendCoinsRushStartedAnalyticEvent::Execute()
{
    AnalyticsDataModelsProvider.SendCoinsRushStartedEvent();
}

void CoinsRushCommandsAnalytics::SendCoinsRushCompletedAnalyticEvent::Execute()
{
    AnalyticsDataModelsProvider.SendCoinsRushCompletedEvent();
}

void CoinsRushAnalyticsDataModelsProvider::Init()
{
    m_MahjongGameTrackersService.SubLevelEventsParametersCollected.Subscribe(
        this, [this](MahjongGameTrackers::MahjongGameTrackerEvents& events) {
            // Outside a run the rush's part of the report is not written.
            if (!HasAny(m_GeneralDataProvider.State(), Flags(EventState::InGame)))
                return;
            // The run being played is not among the counts yet, hence the one added: 2 wins and 1
            // fail make it attempt 4.
            events.CoinsRush = MahjongGameTrackers::EventSubLevelModelWithStage{
                .Attempted = m_GeneralDataProvider.WinCount() + m_GeneralDataProvider.FailCount() + 1,
                .Stage = m_GeneralDataProvider.CurrentStep(),
                .TimeLeft = static_cast<std::int64_t>(m_TimersProvider.TimeSpanToGameEnd().TotalSeconds())};
        });
}

void CoinsRushAnalyticsDataModelsProvider::SendCoinsRushStartedEvent()
{
    m_AnalyticsManager.Send(CoinsRushStartedEventKey,
        CoinsRushStartedModelContainer{
            .CoinsRushStartedModel = {.LocalDateTime = LocalDay(),
                .Attempted = m_GeneralDataProvider.WinCount() + m_GeneralDataProvider.FailCount() + 1}});
}

// Nothing is added to the counts here, unlike at the start, so the finished run must already be in
// them: 2 wins and 2 fails report 4.
void CoinsRushAnalyticsDataModelsProvider::SendCoinsRushCompletedEvent()
{
    // Read once, so that the time left and the last chance flag agree. The cast drops the
    // fraction: 0.8 seconds become 0 and set the flag.
    const auto seconds = static_cast<std::int64_t>(m_TimersProvider.TimeSpanToGameEnd().TotalSeconds());
    m_AnalyticsManager.Send(CoinsRushCompletedEventKey,
        CoinsRushCompletedModelContainer{
            .CoinsRushCompletedModel = {.LocalDateTime = LocalDay(),
                .Attempted = m_GeneralDataProvider.WinCount() + m_GeneralDataProvider.FailCount(),
                .Stage = m_GeneralDataProvider.CurrentStep(),
                .PlayersPass = m_OpponentsProvider.CurrentOpponents + 1,
                .TimeLeftBeforeEventEnds = seconds,
                .Win = HasAny(m_GeneralDataProvider.State(), Flags(EventState::WinGame)),
                .IsLastCh = seconds <= 0}});
}

void CoinsRushAnalyticsDataModelsProvider::SendPopupStartOpenedEvent(std::optional<std::string> gamePlace)
{
    m_AnalyticsManager.Send(PopupStartOpenedEventKey,
        CoinsRushDisplayStartViewModel{.PopupName = StartPopupName, .PopupGamePlace = std::move(gamePlace)});
}

std::vector<std::shared_ptr<Environment::ICommand>> CoinsRushAnalyticsCommandsKeeper::GetCommands()
{
    return {std::make_shared<CoinsRushCommandsAnalytics::SendCoinsRushStartedAnalyticEvent>(m_Provider),
        std::make_shared<CoinsRushCommandsAnalytics::SendCoinsRushCompletedAnalyticEvent>(m_Provider)};
}

void CoinsRushAnalyticsService::Init()
{
    m_CommandsProcessor.AddCommands(m_CommandsKeeper);
    m_AnalyticsDataModelsProvider.Init();
}

} // namespace Features::CoinsRush
