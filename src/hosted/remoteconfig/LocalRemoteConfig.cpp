/*
 * Keeps two sets of values on the device, those last fetched and those active, and serves lookups
 * from the active ones, then from the in-app defaults. Fetch replaces only the fetched set, after
 * AskServer has simulated the network, the delay and the faults; Activate copies that set over the
 * active one. Both store the result in the cache file, which the constructor reads at the next
 * start. A failure is remembered for Info() and thrown to the caller.
 */
#include "hosted/remoteconfig/LocalRemoteConfig.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Network.h"
#include "hosted/remoteconfig/RemoteConfigServer.h"

#include <set>

namespace Hosted::RemoteConfig {
namespace {

constexpr double ThrottleMinutes = 1;

std::filesystem::path DeviceFile()
{
    return DataFolder::Persistent() / "remote-config-cache.json";
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig()
{
    try {
        // The data is assigned only once the whole text has been read, so a damaged file leaves
        // the initial state and not half of the stored one.
        if (const auto text = Files::Read(DeviceFile()))
            m_Data = Deserialize<DeviceData>(*text);
    } catch (const JsonException& error) {
        EngineLog::Warning(Format("The stored remote configuration is damaged and will be fetched anew: {0}", error));
    }
}

std::vector<std::string> LocalRemoteConfig::GetKeysByPrefix(const std::string& prefix) const
{
    // The set drops a key that is both active and a default, and returns the keys sorted.
    std::set<std::string> keys;
    for (const ConfigValues* values : {&m_Data.Active, &m_Defaults}) {
        // The map is ordered, so keys with one prefix lie side by side: the walk starts at the
        // first and stops at the first that lacks it.
        for (auto entry = values->lower_bound(prefix); entry != values->end() && entry->first.starts_with(prefix);
            ++entry)
            keys.insert(entry->first);
    }
    return {keys.begin(), keys.end()};
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const
{
    // The order matters: an active value hides the default of the same key, even when its text is
    // empty.
    for (const ConfigValues* values : {&m_Data.Active, &m_Defaults}) {
        if (const auto entry = values->find(key); entry != values->end())
            return entry->second;
    }
    return {};
}

Task<> LocalRemoteConfig::Fetch(std::optional<TimeSpan> cacheExpiration)
{
    co_await Wait::NextFrame();
    if (IsCacheFresh(cacheExpiration.value_or(m_MinimumFetchInterval)))
        co_return;

    // AskServer throws on failure, so the earlier values and their fetch time stay as they were.
    m_Data.Fetched = co_await AskServer();
    m_Data.FetchTime = Time::UtcNow();
    m_FailureReason = FetchFailureReason::Invalid;
    Store();
}

bool LocalRemoteConfig::IsCacheFresh(TimeSpan expiration) const
{
    // A fetch "in the future" means that the clock was set back; it must not block fetching until then.
    const DateTime now = Time::UtcNow();
    // The limit itself counts as stale: with an expiration of an hour, a fetch 59 minutes old is
    // fresh and one of 60 is not. An expiration of zero therefore always asks the server.
    return m_Data.FetchTime && *m_Data.FetchTime <= now && now - *m_Data.FetchTime < expiration;
}

Task<ConfigValues> LocalRemoteConfig::AskServer()
{
    if (!Network::IsOnline())
        throw Failure("The device is offline");

    RemoteConfigServer server;
    try {
        server = RemoteConfigServer::Load(DataFolder::Hosted());
    } catch (const JsonException& error) {
        throw Failure(Format("The server's answer is malformed: {0}", error.what()));
    }

    const double timeout = m_FetchTimeout.TotalSeconds();
    // With a timeout of 10 seconds, a delay of 30 waits 10 and fails, while a delay of 5 waits 5
    // and goes on. A timeout of zero sets no limit, so the full delay is waited out.
    const bool timesOut = timeout > 0 && server.DelaySeconds > timeout;
    if (server.DelaySeconds > 0)
        co_await Wait::RealSeconds(timesOut ? timeout : server.DelaySeconds);
    if (timesOut)
        throw Failure("The server did not answer in time");
    if (server.Fault == RemoteConfigServer::Faults::Error)
        throw Failure("The server reported an error");
    if (server.Fault == RemoteConfigServer::Faults::Throttled) {
        m_ThrottledEndTime = Time::UtcNow().AddMinutes(ThrottleMinutes);
        throw Failure("The fetch was throttled", FetchFailureReason::Throttled);
    }

    ConfigValues values;
    for (const auto& [key, value] : server.Values)
        values[key] = ToConfigText(value);
    co_return values;
}

RemoteConfigException LocalRemoteConfig::Failure(const std::string& message, FetchFailureReason reason)
{
    // Noted as the exception is made, so that Info() already reports the failure when the caller
    // catches it.
    m_FailureReason = reason;
    return {message, reason};
}

Task<bool> LocalRemoteConfig::Activate()
{
    co_await Wait::NextFrame();
    // Compares contents, not fetches: a fetch that brought the same values again gives false and
    // writes nothing.
    if (m_Data.Active == m_Data.Fetched)
        co_return false;

    m_Data.Active = m_Data.Fetched;
    Store();
    co_return true;
}

Task<bool> LocalRemoteConfig::FetchAndActivate()
{
    co_await Fetch();
    co_return co_await Activate();
}

Task<> LocalRemoteConfig::SetDefaults(ConfigValues defaults)
{
    // No coroutine, so the defaults answer lookups as soon as the call is made; only the returned
    // task waits for a frame.
    m_Defaults = std::move(defaults);
    return Wait::NextFrame();
}

Task<> LocalRemoteConfig::SetSettings(TimeSpan fetchTimeout, TimeSpan minimumFetchInterval)
{
    m_FetchTimeout = fetchTimeout;
    m_MinimumFetchInterval = minimumFetchInterval;
    return Wait::NextFrame();
}

FetchInfo LocalRemoteConfig::Info() const
{
    FetchInfo info{.FetchTime = m_Data.FetchTime.value_or(DateTime::UnixEpoch()),
        .Status = LastFetchStatus::Failure,
        .FailureReason = m_FailureReason,
        .ThrottledEndTime = m_ThrottledEndTime};
    // Invalid means that no failure is noted, so the fetch time decides: Success when there is
    // one, Pending when nothing was fetched yet.
    if (m_FailureReason == FetchFailureReason::Invalid)
        info.Status = m_Data.FetchTime ? LastFetchStatus::Success : LastFetchStatus::Pending;
    return info;
}

void LocalRemoteConfig::Reset()
{
    // The defaults are no part of the stored data and go on answering.
    m_Data = {};
    m_FailureReason = FetchFailureReason::Invalid;
    std::filesystem::remove(DeviceFile());
}

void LocalRemoteConfig::Store() const
{
    // A cache: a damaged one is fetched anew.
    Files::WriteWithoutWaiting(DeviceFile(), Serialize(m_Data));
}

} // namespace Hosted::RemoteConfig
