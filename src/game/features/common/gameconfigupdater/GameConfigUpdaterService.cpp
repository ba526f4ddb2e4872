/*
 * Decides when remote configs are requested and when fetched ones are applied. An attribution with
 * a campaign moves the state from None to Delay and, after the configured wait, to ReadyToRequest;
 * the next RequestNewData sends a forced request and returns the state to None. The settings are
 * read anew on each call, so a changed value counts from the next call on.
 */
#include "game/features/common/gameconfigupdater/GameConfigUpdaterService.h"

namespace Features::GameConfigUpdater {

GameConfigUpdaterService::GameConfigUpdaterService(Logger logger, IConfigService& configService,
    IConfigServiceUpdater& updater, ICampaignAttributionService& attribution,
    IAdjustCampaignAttributionTrackerService& attributionTracker)
    : m_Logger(std::move(logger)),
      m_ConfigService(configService),
      m_Updater(updater),
      m_Attribution(attribution),
      m_AttributionTracker(attributionTracker)
{
}

GameConfigUpdaterRemoteConfig GameConfigUpdaterService::RemoteConfig() const
{
    // Every level start comes through here, and so does the refresh that would mend a damaged record.
    return m_ConfigService.GetDataOrDefault<GameConfigUpdaterRemoteConfig>(GameConfigUpdaterConstants::RemoteConfigKey);
}

void GameConfigUpdaterService::Init()
{
    // Decided once: if the feature is disabled at this moment, neither attribution source below is
    // connected later by this service.
    if (RemoteConfig().Disabled)
        return;

    m_Logger.Information("Register attribution receivers");
    m_Attribution.AddCampaignAttributionReceiver(*this);
    m_AttributionTracker.AdjustAttributionUpdatedAfterValidation.Subscribe(
        this, &GameConfigUpdaterService::ReceiveCampaignAttribution);
}

void GameConfigUpdaterService::ReceiveCampaignAttribution(const CampaignAttributionData& data)
{
    // Both sources may report an attribution. Only a report that finds None starts a delay; one
    // that comes during Delay or ReadyToRequest is dropped and does not restart the wait.
    if (!RemoteConfig().Disabled && !data.Campaign.empty() && m_State == AttributionProcessingState::None)
        ProcessAttribution();
}

Task<> GameConfigUpdaterService::ProcessAttribution()
{
    m_State = AttributionProcessingState::Delay;
    m_Logger.Information("Will request configs data later");
    co_await Wait::Seconds(RemoteConfig().DelayAfterAttributionObtaining);
    m_State = AttributionProcessingState::ReadyToRequest;
}

bool GameConfigUpdaterService::NeedRequestNewData() const
{
    const auto config = RemoteConfig();
    if (config.Disabled || m_State == AttributionProcessingState::Delay)
        return false;
    // A pending forced request is due even when data is ready to apply. A plain one is due only
    // with LimitRequests off and nothing to apply.
    return m_State == AttributionProcessingState::ReadyToRequest || (!config.LimitRequests && !HasDataToUpdate());
}

void GameConfigUpdaterService::RequestNewData()
{
    if (RemoteConfig().Disabled)
        return;

    // The state is cleared as it is used, so one attribution gives one forced request: two calls
    // after the delay send true, then false.
    const bool forced = m_State == AttributionProcessingState::ReadyToRequest;
    if (forced)
        m_State = AttributionProcessingState::None;
    m_Logger.Information("Request configs data, forced = {0}", forced);
    m_Updater.RequestData(forced);
}

bool GameConfigUpdaterService::HasDataToUpdate() const
{
    return !RemoteConfig().Disabled && m_State != AttributionProcessingState::Delay && m_Updater.HasDataToApply();
}

Task<> GameConfigUpdaterService::UpdateData()
{
    const auto config = RemoteConfig();
    if (config.Disabled)
        co_return;

    m_Logger.Information("Update configs data");
    const Task<> apply = m_Updater.ApplyData();
    // The wait ends with whichever task finishes first. With a limit of 2 s and an apply that
    // takes 3 s, the caller goes on after 2 s and the error is logged; nothing here cancels the
    // apply.
    co_await WhenAny(apply, Wait::Seconds(config.MaximumUpdateDataTime));
    if (!apply.IsCompleted())
        m_Logger.Error("Update configs data timeout triggered");
}

void GameConfigUpdaterService::ImitateAttributionUpdate()
{
    if (RemoteConfig().Disabled)
        return;

    m_Logger.Information("(Debug) ImitateAttributionUpdate");
    ReceiveCampaignAttribution({.Network = "imitationNetwork", .Campaign = "imitationCampaign"});
}

} // namespace Features::GameConfigUpdater
