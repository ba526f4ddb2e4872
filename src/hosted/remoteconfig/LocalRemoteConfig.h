/*
 * Declares the local implementation of the remote config interface around three sets of values:
 * defaults, fetched and active. The fetched and active sets share one record with the time of the
 * fetch, while the defaults, the two time settings and the failure state are members outside it.
 * Fetching and activating are separate calls, with a third that covers both.
 */
#pragma once

#include "hosted/remoteconfig/IRemoteConfig.h"

namespace Hosted::RemoteConfig {

/// The stand-in: fetches from a file in the hosted folder (see RemoteConfigServer) into the player's folder.
class LocalRemoteConfig final : public IRemoteConfig, public Owner {
public:
    LocalRemoteConfig();

    static IRemoteConfig& DefaultInstance() { return Static<LocalRemoteConfig>(); }

    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const override;
    std::string GetValue(const std::string& key) const override;
    Task<> Fetch(std::optional<TimeSpan> cacheExpiration = {}) override;
    Task<bool> Activate() override;
    Task<bool> FetchAndActivate() override;
    Task<> SetDefaults(ConfigValues defaults) override;
    Task<> SetSettings(TimeSpan fetchTimeout, TimeSpan minimumFetchInterval) override;
    FetchInfo Info() const override;
    void Reset() override;

private:
    struct DeviceData {
        ConfigValues Fetched;
        ConfigValues Active;
        // Starts without a value, so a device that has not fetched yet differs from one whose
        // fetch is old.
        std::optional<DateTime> FetchTime;

        RECORD(Fetched, Active, FetchTime)
    };

    bool IsCacheFresh(TimeSpan expiration) const;
    Task<ConfigValues> AskServer();
    RemoteConfigException Failure(const std::string& message, FetchFailureReason reason = FetchFailureReason::Error);
    void Store() const;

    // Not in DeviceData, so the record doesn't carry them.
    ConfigValues m_Defaults;
    DeviceData m_Data;
    TimeSpan m_FetchTimeout = TimeSpan::FromMinutes(1);
    TimeSpan m_MinimumFetchInterval = TimeSpan::FromHours(12);
    FetchFailureReason m_FailureReason = FetchFailureReason::Invalid;
    DateTime m_ThrottledEndTime = DateTime::UnixEpoch();
};

} // namespace Hosted::RemoteConfig
