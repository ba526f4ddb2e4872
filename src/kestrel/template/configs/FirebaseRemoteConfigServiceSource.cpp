/*
 * Serves config values from the hosted remote config and tracks whether a fetch has brought values
 * that still wait to be activated. Init applies the settings, tries a first fetch for a bounded
 * time and then marks the source initialized, even if that fetch failed. Reads are allowed as soon
 * as Init has begun, while fetching and applying need it finished. The flag
 * m_HasFetchedDataToApply and the time m_LastFetchTime work as a pair: a fetch counts as new only
 * if the service reports another fetch time than the one remembered.
 */
#include "kestrel/template/configs/FirebaseRemoteConfigServiceSource.h"

#include <algorithm>

namespace Kestrel::Template::Configs {

using ConfigServiceStates::Initialization;
using namespace Hosted::RemoteConfig;

namespace {

// The first fetch accepts cached values up to this old, instead of going by the minimum interval
// in the settings.
constexpr double InitialCacheExpirationMinutes = 1;

TimeSpan Milliseconds(std::uint64_t count)
{
    return TimeSpan::FromMilliseconds(static_cast<double>(count));
}

/// Nobody waits for this fetch any more, and a slow network is no error of the game's.
Task<> IgnoreFailure(Task<> abandoned)
{
    try {
        co_await abandoned;
    } catch (const RemoteConfigException&) {
    }
}

} // namespace

FirebaseRemoteConfigServiceSource::FirebaseRemoteConfigServiceSource(Logger logger,
    FirebaseRemoteConfigServiceSourceSettings* settings, IFirebaseRemoteConfigSourceDefaultsGetter& defaultsGetter,
    IRemoteConfig& remoteConfig)
    : m_Logger(std::move(logger)), m_Settings(settings), m_DefaultsGetter(defaultsGetter), m_RemoteConfig(remoteConfig)
{
}

Task<> FirebaseRemoteConfigServiceSource::Init()
{
    if (m_InitializationState != Initialization::None)
        throw InvalidOperationException("Can't init source " + SourceId() + " twice");

    // Set before the first await, so a second Init throws even while this one is still running.
    m_InitializationState = Initialization::Initializing;
    // Remembers the fetch time from before the start; CompleteInitialization compares against it.
    ResetFetchStatus();

    m_Logger.Information("Will apply settings");
    // Comes before the fetch, so that the fetch runs with the configured timeout and the defaults
    // are there if it fails.
    co_await ApplySettings();

    m_Logger.Information("Will perform initial fetch");
    // Stays Fail when InitialFetch throws; the start then goes on with the values at hand.
    auto status = InitialFetchStatus::Fail;
    try {
        status = co_await InitialFetch();
    } catch (const std::exception& error) {
        // Only the hosted service's exception carries an error code; for others the log says
        // "null".
        const auto* hostedError = dynamic_cast<const RemoteConfigException*>(&error);
        m_Logger.Warning(
            "Error while fetching remote config during initialization: FirebaseErrorCode: {0}, FirebaseException: {1}",
            hostedError ? ToText(hostedError->ErrorCode) : "null", error.what());
    }
    CompleteInitialization(status);
}

Task<> FirebaseRemoteConfigServiceSource::ApplySettings()
{
    if (!m_Settings)
        co_return;
    // Replaces whatever DefaultValues the settings held.
    if (m_Settings->UseDefaultValuesFromRemote)
        m_Settings->DefaultValues = co_await m_DefaultsGetter.GetDefaultValues();

    std::vector<Task<>> calls;
    if (!m_Settings->DefaultValues.empty())
        calls.push_back(m_RemoteConfig.SetDefaults(m_Settings->DefaultValues));
    if (!m_Settings->IgnoreSettingsUpdateForTests) {
        calls.push_back(m_RemoteConfig.SetSettings(Milliseconds(m_Settings->FetchTimeoutInMilliseconds),
            Milliseconds(m_Settings->MinimumFetchIntervalInMilliseconds)));
    }
    // Both calls are already under way here and are awaited together; neither depends on the
    // other.
    co_await WhenAll(std::move(calls));
}

Task<InitialFetchStatus> FirebaseRemoteConfigServiceSource::InitialFetch()
{
    const std::uint64_t timeout = m_Settings ? m_Settings->FetchTimeoutInMilliseconds : 0;
    const Task<bool> attempt = AttemptInitialFetch();
    if (timeout != 0) {
        // With a timeout of 5000, a fetch that takes 3 s gives its own result, while one that
        // takes 7 s gives Timeout after 5 s.
        co_await WhenAny(Wait::RealSeconds(Milliseconds(timeout).TotalSeconds()), attempt);
        if (!attempt.IsCompleted()) {
            // The attempt goes on and activates what it gets, without an event.
            IgnoreFailure(attempt);
            m_Logger.Warning("Initial fetch timeout, timeout value = {0}", timeout);
            co_return InitialFetchStatus::Timeout;
        }
    }
    // Rethrows the attempt's exception, if it had one, for Init to log.
    const bool applied = co_await attempt;
    co_return applied ? InitialFetchStatus::SuccessAndApplied : InitialFetchStatus::SuccessAndNotApplied;
}

Task<bool> FirebaseRemoteConfigServiceSource::AttemptInitialFetch()
{
    m_Logger.Information("Initial fetch started");
    co_await m_RemoteConfig.Fetch(TimeSpan::FromMinutes(InitialCacheExpirationMinutes));
    // False means that nothing new was activated, which is still a success.
    const bool activated = co_await m_RemoteConfig.Activate();
    m_Logger.Information("Initial fetch finished, result = {0}", activated);
    co_return activated;
}

void FirebaseRemoteConfigServiceSource::CompleteInitialization(InitialFetchStatus status)
{
    // Happens for every status, since FetchData and ApplyFetchedData would otherwise keep throwing
    // after a bad start.
    m_InitializationState = Initialization::Initialized;
    const FetchInfo info = FetchInfoOrFallback();

    if (status == InitialFetchStatus::SuccessAndApplied) {
        m_Logger.Information("Initialization successfully completed: FetchTime = {0}", info.FetchTime);
        return;
    }
    // An unchanged time means that the cache was used. After a timeout it may only mean that the
    // fetch is still running, so that case goes on to the report below.
    if (status != InitialFetchStatus::Timeout && info.FetchTime == m_LastFetchTime) {
        m_Logger.Information(
            "Initialization SUCCESSFULLY completed, used cached data: FetchTime = {0}", info.FetchTime);
        return;
    }

    UpdateFetchStatus();
    if (info.Status == LastFetchStatus::Success && info.FailureReason == FetchFailureReason::Invalid) {
        m_Logger.Information(
            "Initialization SUCCESSFULLY completed but fetch data was not applied (configs were already activated): "
            "FetchTime = {0}",
            info.FetchTime);
    } else {
        m_Logger.Warning(
            "ERROR during initialization: FetchTime = {0}, LastFetchStatus = {1}, LastFetchFailureReason = {2}, "
            "ThrottledEndTime = {3}",
            info.FetchTime, info.Status, info.FailureReason, info.ThrottledEndTime);
    }
}

bool FirebaseRemoteConfigServiceSource::ContainsKey(const std::string& key) const
{
    EnsureInitStarted("ContainsKey");
    // The prefix search also finds longer keys: "Shop" would match "ShopItems", so only an exact
    // match counts.
    return std::ranges::count(m_RemoteConfig.GetKeysByPrefix(key), key) > 0;
}

std::int64_t FirebaseRemoteConfigServiceSource::GetDataLong(const std::string& key) const
{
    EnsureInitStarted("GetDataLong");
    // Text that doesn't parse reads as 0, just as an absent key does.
    return Strings::TryParseLong(m_RemoteConfig.GetValue(key)).value_or(0);
}

bool FirebaseRemoteConfigServiceSource::GetDataBool(const std::string& key) const
{
    EnsureInitStarted("GetDataBool");
    const std::string text = m_RemoteConfig.GetValue(key);
    // Text that TryParseBool can't read is true only if it is exactly "1".
    return Strings::TryParseBool(text).value_or(text == "1");
}

std::optional<std::string> FirebaseRemoteConfigServiceSource::GetDataString(const std::string& key) const
{
    EnsureInitStarted("GetDataString");
    // The optional returned here always holds a string, so absence has to be checked with
    // ContainsKey.
    return m_RemoteConfig.GetValue(key);
}

double FirebaseRemoteConfigServiceSource::GetDataDouble(const std::string& key) const
{
    EnsureInitStarted("GetDataDouble");
    return Strings::TryParseDouble(m_RemoteConfig.GetValue(key)).value_or(0);
}

Task<> FirebaseRemoteConfigServiceSource::FetchData(bool force, bool andApply)
{
    EnsureInitialized("FetchData");
    // Cleared before the await, so nothing can be applied while the new fetch is running.
    m_HasFetchedDataToApply = false;

    bool fetched = false;
    if (force) {
        // A zero time span accepts no cached values, which forces a request.
        fetched = co_await Succeeds(m_RemoteConfig.Fetch(TimeSpan()), "force fetching data");
        if (fetched && andApply)
            co_await Succeeds(m_RemoteConfig.Activate(), "force activating data");
    } else if (andApply) {
        // `fetched` stays false here, so the status is reset below: nothing is left for a separate
        // apply.
        co_await Succeeds(m_RemoteConfig.FetchAndActivate(), "fetching-and-activating data");
    } else {
        fetched = co_await Succeeds(m_RemoteConfig.Fetch(), "fetching data");
    }

    // Only a successful fetch without an apply may raise the flag.
    if (fetched && !andApply)
        UpdateFetchStatus();
    else
        ResetFetchStatus();
}

bool FirebaseRemoteConfigServiceSource::HasFetchedDataToApply() const
{
    EnsureInitStarted("HasFetchedDataToApply");
    return m_HasFetchedDataToApply;
}

Task<> FirebaseRemoteConfigServiceSource::ApplyFetchedData()
{
    EnsureInitialized("ApplyFetchedData");
    // The flag drops before the await, so a second call during the activation does nothing.
    if (std::exchange(m_HasFetchedDataToApply, false))
        co_await Succeeds(m_RemoteConfig.Activate(), "activating fetched data");
}

// `activity` is taken by value because the coroutine still needs it after suspending, when a
// caller's temporary would be gone.
Task<bool> FirebaseRemoteConfigServiceSource::Succeeds(Task<> call, std::string activity)
{
    try {
        co_await call;
        co_return true;
    } catch (const std::exception& error) {
        m_Logger.Error("Exception while {0}: {1}", activity, error.what());
        co_return false;
    }
}

FetchInfo FirebaseRemoteConfigServiceSource::FetchInfoOrFallback() const
{
    try {
        return m_RemoteConfig.Info();
    } catch (const std::exception&) {
        // A default FetchInfo stands in, so status checks and logging never throw.
        return {};
    }
}

void FirebaseRemoteConfigServiceSource::ResetFetchStatus()
{
    m_HasFetchedDataToApply = false;
    // Takes the current fetch time as the new baseline, so a fetch that is already dealt with
    // isn't counted again.
    m_LastFetchTime = FetchInfoOrFallback().FetchTime;
    LogFetchStatus(" (reset)");
}

void FirebaseRemoteConfigServiceSource::UpdateFetchStatus()
{
    const FetchInfo info = FetchInfoOrFallback();
    // With 10:00 remembered, a fetch answered from the cache still reports 10:00 and changes
    // nothing; one that reports 10:05 goes on.
    if (info.FetchTime == m_LastFetchTime)
        return;

    m_LastFetchTime = info.FetchTime;
    // A failed fetch can move the time too, but leaves nothing to apply.
    m_HasFetchedDataToApply = info.Status == LastFetchStatus::Success;
    LogFetchStatus("");
}

void FirebaseRemoteConfigServiceSource::LogFetchStatus(std::string_view note) const
{
    m_Logger.Information("Last fetch info updated{0}:LastFetchTime = {1}, NeedApply = {2}", note, m_LastFetchTime,
        m_HasFetchedDataToApply);
}

void FirebaseRemoteConfigServiceSource::EnsureInitStarted(std::string_view operation) const
{
    // Lets Initializing through, so values can be read while the first fetch is still awaited.
    if (m_InitializationState == Initialization::None)
        throw InvalidOperationException(Format("Can't call {0} before initialization of the source", operation));
}

void FirebaseRemoteConfigServiceSource::EnsureInitialized(std::string_view operation) const
{
    EnsureInitStarted(operation);
    if (m_InitializationState != Initialization::Initialized)
        throw InvalidOperationException(
            Format("(fetch) Can't call {0} before initialization of the source", operation));
}

} // namespace Kestrel::Template::Configs
