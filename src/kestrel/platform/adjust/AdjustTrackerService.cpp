/*
 * Runs the tracker service: Init loads the rows and starts the two id requests, and the calls that
 * depend on it check that it has run before they go on. Track does the most, as it finds the row,
 * drops repeats of once-only events, runs the modifiers, sends and then records the name. The ids
 * are requested at Init and kept in fields, while attribution data is asked for at each call.
 */
#include "kestrel/platform/adjust/AdjustTracker.h"

#include "engine/core/Resources.h"

namespace Kestrel::Platform::Adjust {

// A missing asset gives a default record, so the result holds an empty list and not nullopt; Init
// then succeeds with no rows.
std::optional<std::vector<AdjustTrackerEntity>> AdjustTrackerEntitiesProvider::GetAvailable()
{
    return Resources::Load<AdjustTrackerEntities>(AdjustTrackerEntities::AssetKey)
        .value_or(AdjustTrackerEntities())
        .Entities;
}

void AdjustTrackerService::AddSessionCallbackParameter(const std::string& key, const std::string& value)
{
    m_Adapter.AddSessionCallbackParameter(key, value);
}

void AdjustTrackerService::Init()
{
    auto entities = m_EntitiesProvider.GetAvailable();
    if (!entities)
        throw ArgumentNullException("m_Entities");
    m_Entities = std::move(*entities);
    m_Initialized = true;
    m_Logger.Information("Init finished");
    // Neither task is awaited, so Init doesn't wait for the ids to arrive; the flags tell the
    // getters when they have.
    RequestAdjustId();
    RequestAdvertisingId();
}

Task<> AdjustTrackerService::RequestAdjustId()
{
    m_AdjustId = co_await m_Adapter.GetAdjustId();
    m_AdjustIdObtained = true;
    m_Logger.Information("RequestAdjustId = {0}", m_AdjustId.value_or("null"));
}

Task<> AdjustTrackerService::RequestAdvertisingId()
{
    m_AdvertisingId = (co_await m_Adapter.GetAdvertisingId()).value_or("");
    m_AdvertisingIdObtained = true;
    m_Logger.Information("RequestAdvertisingId = {0}", m_AdvertisingId);
}

void AdjustTrackerService::CheckInitialized(std::string_view operation) const
{
    if (!m_Initialized)
        throw InvalidOperationException(Format("{0}: Not initialized", operation));
}

void AdjustTrackerService::Track(const std::string& trackerName, std::optional<AdjustTrackerParams> params)
{
    CheckInitialized("Track");
    // The first match wins: with rows purchase/a1 and later purchase/a3, a1 is sent and the second
    // row is never reached.
    const auto entity = std::ranges::find(m_Entities, trackerName, &AdjustTrackerEntity::TrackerName);
    if (entity == m_Entities.end()) {
        m_Logger.Error("Can't find tracker with name = {0}", trackerName);
        return;
    }
    auto& trackedOnce = m_TrackOnceEventsSaveModel.TrackedOnceEvents();
    // This check comes before the modifiers, so a dropped repeat neither runs them nor reaches the
    // adapter.
    if (entity->TrackOnce && std::ranges::find(trackedOnce, trackerName) != trackedOnce.end())
        return;
    for (IAdjustTrackerParametersModifier* modifier : m_Modifiers)
        params = modifier->ModifyParams(std::move(params));
    m_Adapter.Track(entity->GetId(), params);
    m_Logger.Information("Track sent = {0}, trackOnce = {1}", trackerName, entity->TrackOnce);
    if (entity->TrackOnce) {
        // Added after the send, so an event whose send throws isn't marked as done and can be
        // tried again.
        trackedOnce.push_back(trackerName);
        try {
            m_TrackOnceEventsSaveModel.SaveData();
        } catch (const IOException& error) {
            // Sent, and known in memory: the next save that the disk takes keeps it.
            m_Logger.Warning("The sent event waits to be saved: {0}", error);
        }
    }
}

void AdjustTrackerService::TrackAdRevenue(
    AdjustTrackerAdRevenueSource source, const AdjustTrackerAdRevenueParams& params)
{
    CheckInitialized("TrackAdRevenue");
    m_Adapter.TrackAdRevenue(source, params);
    m_Logger.Information("AdRevenue Track sent = {0}", EnumName(source));
}

void AdjustTrackerService::TrackSubscription(const AdjustTrackerSubscriptionParams& params)
{
    CheckInitialized("TrackSubscription");
    m_Adapter.TrackSubscription(params);
    m_Logger.Information("Subscription Track sent");
}

Task<std::optional<std::string>> AdjustTrackerService::GetAdjustId()
{
    // In a coroutine the exception ends up in the returned task, so a caller before Init gets a
    // faulted task and no throw at the call.
    CheckInitialized("GetAdjustId");
    co_await Wait::Until([this] { return m_AdjustIdObtained; });
    co_return m_AdjustId;
}

Task<std::string> AdjustTrackerService::GetAdvertisingId()
{
    CheckInitialized("GetAdvertisingId");
    co_await Wait::Until([this] { return m_AdvertisingIdObtained; });
    co_return m_AdvertisingId;
}

Task<std::optional<AdjustCampaignAttributionData>> AdjustTrackerService::GetAttributionData()
{
    // Not a coroutine: a call before Init throws right here, unlike in the two id getters.
    CheckInitialized("GetAttributionData");
    return m_Adapter.GetAttributionData();
}

void AdjustTrackerService::SetPushToken(const std::string& token)
{
    CheckInitialized("SetPushToken");
    m_Adapter.SetPushToken(token);
}

} // namespace Kestrel::Platform::Adjust
