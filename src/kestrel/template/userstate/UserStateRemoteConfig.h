#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::UserState {

struct UserStateServerConfig {
    std::string ProductionServerEndpoint;
    std::string DevelopmentServerEndpoint;
    /// Seconds; 0 when left out, which times every request out.
    float ServerEndpointTimeout = 0;

    RECORD(ProductionServerEndpoint, DevelopmentServerEndpoint, ServerEndpointTimeout)
};

/// The automatic saves: at start for payers, players who connected a network or who meet the conditions, and
/// after purchases.
struct UserStateAutoSyncRemoteConfig {
    bool SyncDisabled = false;
    std::optional<std::vector<std::string>> SyncOnInitConditions;
    bool DisableSyncOnInit = false;
    bool DisableSyncOnPayment = false;
    std::int64_t SyncOnInitSuccessTimeoutSeconds = 120;
    std::int64_t SyncOnInitFailTimeoutSeconds = 30;

    RECORD(SyncDisabled, SyncOnInitConditions, DisableSyncOnInit, DisableSyncOnPayment, SyncOnInitSuccessTimeoutSeconds,
        SyncOnInitFailTimeoutSeconds)
};

/// "UserStateSettings".
struct UserStateRemoteConfig {
    std::optional<UserStateServerConfig> ServerConfigOverride;
    float DelayAfterReinitialization = 1;
    float UpdateConfigsTimeout = 7;
    std::optional<UserStateAutoSyncRemoteConfig> AutoSync;

    RECORD(ServerConfigOverride, DelayAfterReinitialization, UpdateConfigsTimeout, AutoSync)
};

} // namespace Kestrel::Template::UserState
