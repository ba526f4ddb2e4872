#pragma once

#include "engine/core/Core.h"

#include <map>

namespace Hosted::RemoteConfig {

/// Every value is held as text: a number, "true" or "false", or a JSON document.
using ConfigValues = std::map<std::string, std::string, std::less<>>;

/// The text that stands for a JSON value: a string is that text, anything else its JSON.
inline std::string ToConfigText(const Json& value)
{
    return value.IsString() ? value.AsString() : value.Dump();
}

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
    /// When the last fetch that reached the server ended.
    DateTime FetchTime = DateTime::UnixEpoch();
    LastFetchStatus Status = LastFetchStatus::Failure;
    /// Invalid unless the last fetch failed.
    FetchFailureReason FailureReason = FetchFailureReason::Invalid;
    DateTime ThrottledEndTime = DateTime::UnixEpoch();
};

struct RemoteConfigException : Exception {
    RemoteConfigException(const std::string& message, FetchFailureReason reason)
        : Exception(message), ErrorCode(static_cast<int>(reason))
    {
    }

    int ErrorCode;
};

/// The hosted remote-configuration service. Fetched values are kept on the device and count once activated;
/// the in-app defaults answer the keys that have no active value.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const = 0;
    /// Empty for an unknown key.
    virtual std::string GetValue(const std::string& key) const = 0;

    /// Reaches the server unless the last fetch is younger than `cacheExpiration`, by default the minimum
    /// fetch interval. Fails with RemoteConfigException.
    virtual Task<> Fetch(std::optional<TimeSpan> cacheExpiration = {}) = 0;
    /// False when there was nothing new.
    virtual Task<bool> Activate() = 0;
    virtual Task<bool> FetchAndActivate() = 0;

    virtual Task<> SetDefaults(ConfigValues defaults) = 0;
    virtual Task<> SetSettings(TimeSpan fetchTimeout, TimeSpan minimumFetchInterval) = 0;
    virtual FetchInfo Info() const = 0;

    /// Forgets everything that is kept on the device.
    virtual void Reset() = 0;
};

} // namespace Hosted::RemoteConfig
