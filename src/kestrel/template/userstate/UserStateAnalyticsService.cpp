/*
 * Turns the events of automatic saving, state loading and network sign-in into analytics events.
 * Init subscribes to the sources, and each handler builds its parameters and hands them to Send,
 * which adds the player's known ids. A started event and its outcome share a chain id, kept in a
 * member between the two and drawn from a stored counter. The storage also holds the time of the
 * last save, which ReportStatus sends once the networks are ready.
 */
#include "kestrel/template/userstate/UserStateAnalyticsService.h"

namespace Kestrel::Template::UserState {

using namespace Platform::SocialAuthentication;
using Platform::Synchronization::SynchronizationResult;
namespace Constants = UserStateAnalyticsConstants;

namespace {

// Keeps the key in the event with a null value when there is no text, instead of dropping it.
Json OrNull(const std::optional<std::string>& value)
{
    return value ? Json(*value) : Json();
}

} // namespace

// Meant for one call: a second one would add every subscription again and send events twice.
void UserStateAnalyticsService::Init()
{
    m_AutoSync.AutoSyncWillBeStarted.Subscribe(this, [this](const std::string& reason) {
        m_SaveChainId = NextChainId();
        Send("progress_saving_started", Json::Object({{"chain_id", m_SaveChainId}, {"trigger", reason}}));
    });
    m_AutoSync.AutoSyncFinished.Subscribe(
        this, [this](const std::string& reason, const std::optional<UserStateModificationResult>& result) {
            // Without a result no event is sent and the chain id stays until the next start
            // overwrites it.
            if (!result)
                return;
            // Takes the id and clears the member in one step, so a finish without a start reports
            // NoChainId and not the id of an older save.
            const std::int64_t chainId = std::exchange(m_SaveChainId, Constants::NoChainId);
            if (result->IsSuccess()) {
                Send("progress_saving_completed", Json::Object({{"chain_id", chainId}, {"trigger", reason}}));
                return;
            }
            std::string error = result->Error;
            // Joins both texts: "Rejected" and "timeout" give "Rejected, timeout", while an empty
            // first text gives just "timeout".
            if (result->SynchronizationResult)
                error += (error.empty() ? "" : ", ") + result->SynchronizationResult->Error;
            Send("progress_saving_failed",
                Json::Object({{"chain_id", chainId}, {"trigger", reason}, {"error", std::move(error)}}));
        });
    m_Synchronization.StateSaved.Subscribe(this, [this](const SynchronizationResult&) {
        // Must come before LastSyncTime is set, because 0 there means that no save was recorded
        // yet. Only a first save made without an active network sets the flag, and no later save
        // clears it.
        if (m_Social.ActiveNetworks().empty() && m_Storage->LastSyncTime == 0)
            m_Storage->WasSyncedBeforeNetworks = true;
        m_Storage->LastSyncTime = static_cast<std::int64_t>(m_AppTime.GetCurrentTime());
        m_Storage->SaveStorage();
    });
    m_Synchronization.StateWillBeLoaded.Subscribe(this, [this](const std::string& stateId) {
        m_LoadChainId = NextChainId();
        Send("progress_load_started",
            Json::Object({{"chain_id", m_LoadChainId}, {"old_user_id", OrNull(m_PreviousGameStateId)},
                {"new_user_id", stateId}}));
    });
    m_Synchronization.StateLoaded.Subscribe(this, [this](const SynchronizationResult& result) {
        const std::int64_t chainId = std::exchange(m_LoadChainId, Constants::NoChainId);
        Json parameters = Json::Object(
            {{"chain_id", chainId}, {"old_user_id", OrNull(m_PreviousGameStateId)}, {"new_user_id", result.StateId}});
        if (result.IsSuccess()) {
            Send("progress_load_completed", std::move(parameters));
            return;
        }
        parameters["error"] = result.Error;
        Send("progress_load_failed", std::move(parameters));
    });
    m_Social.NetworkSignInStarted.Subscribe(this, [this](const std::string& network) {
        // One id per network, so sign-ins that overlap do not mix; a new start for the same
        // network replaces its id.
        m_SignInChainIds[network] = NextChainId();
        Send("progress_auth_started", Json::Object({{"soc_net", network}, {"chain_id", m_SignInChainIds[network]}}));
    });
    m_Social.NetworkSignInFinished.Subscribe(this, [this](const SocialAuthenticationSignInResult& result) {
        std::int64_t chainId = Constants::NoChainId;
        // Uses find because indexing would insert an entry for a network whose start was not seen.
        // The id is copied before erase makes the iterator invalid.
        if (const auto found = m_SignInChainIds.find(result.Network); found != m_SignInChainIds.end()) {
            chainId = found->second;
            m_SignInChainIds.erase(found);
        }
        Json parameters = Json::Object({{"soc_net", result.Network}, {"chain_id", chainId}});
        switch (result.NetworkResult.Status) {
        case SocialAuthenticationActionStatus::Failed:
            parameters["error"] = result.NetworkResult.ErrorMessage;
            Send("progress_auth_failed", std::move(parameters));
            return;
        case SocialAuthenticationActionStatus::Canceled: Send("progress_auth_canceled", std::move(parameters)); return;
        case SocialAuthenticationActionStatus::Successful:
            if (const auto info = m_Social.GetNetworkUserInformation(result.Network))
                parameters["soc_net_info"] = ToJson(*info);
            Send("progress_auth_completed", std::move(parameters));
            return;
        }
        // Each listed status returns above, so only a value outside the enum gets here.
        throw ArgumentOutOfRangeException("status");
    });
    // Read before the subscription below, so that the first change has an old id to move into
    // m_PreviousGameStateId.
    m_GameStateId = m_UserState.GetGameStateIdFromServer();
    // Only a service with a server side has this interface. NetworkOnlyUserStateService does not,
    // so with it the id read above stays and the previous one remains unset.
    if (auto* internal = dynamic_cast<IUserStateServiceInternal*>(&m_UserState)) {
        internal->GetServer().GameStateIdModified.Subscribe(this, [this](const std::string& id) {
            // The order matters: a change from "A" to "B" leaves "A" as previous, which load
            // events report as old_user_id.
            m_PreviousGameStateId = m_GameStateId;
            m_GameStateId = id;
        });
    }
    m_Social.NetworkSignOutFinished.Subscribe(this, [this](const std::string& network) {
        Send("progress_logout_completed", Json::Object({{"soc_net", network}}));
    });
    // Init does not wait for this task, which may have to wait for the networks.
    ReportStatus();
}

// Maps each active network to the player's id there: a synonym "sn" with user id "42" gives {"sn":
// "42"}. A network without user information is left out, but one whose information lacks an id
// gets NoIdString.
Json UserStateAnalyticsService::AvailableIds()
{
    Json ids = Json::Object();
    for (const auto& network : m_Social.ActiveNetworks()) {
        const auto info = m_Social.GetNetworkUserInformation(network);
        if (!info)
            continue;
        // A missing synonym and an empty one both fall back to the network's own name.
        const std::string synonym = m_Social.GetNetworkAnalyticsSynonym(network).value_or("");
        ids[synonym.empty() ? network : synonym] = info->UserId.value_or(std::string(Constants::NoIdString));
    }
    // Adds the game state id for a player whose first save came before any network was active.
    if (m_Storage->WasSyncedBeforeNetworks)
        ids[Constants::NoNetworkSynonym] = m_GameStateId.value_or(std::string(Constants::NoIdString));
    return ids;
}

// The counter is saved before the id is used, so a restart does not give it out again: with 7
// stored, 7 is returned and 8 is saved.
std::int64_t UserStateAnalyticsService::NextChainId()
{
    const std::int64_t id = m_Storage->AvailableChainId;
    m_Storage->AvailableChainId = id + 1;
    m_Storage->SaveStorage();
    return id;
}

void UserStateAnalyticsService::Send(std::string_view name, Json parameters)
{
    // Collected at each sending, so an event shows the networks active at that moment.
    parameters["soc_id"] = AvailableIds();
    m_Analytics.GetNewEvent(name)->AddObjectParameters(parameters).Send();
}

Task<> UserStateAnalyticsService::ReportStatus()
{
    // Checks again every 0.3 seconds; an event sent earlier could lack the ids of networks that
    // are still starting.
    while (!m_Social.AreAllNetworksInitialized())
        co_await Wait::Seconds(0.3);
    // LastSyncTime is read after the wait, so a save made meanwhile is counted.
    Send("progress_status", Json::Object({{"last_progress_saved", m_Storage->LastSyncTime}}));
}

} // namespace Kestrel::Template::UserState
