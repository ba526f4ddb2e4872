#pragma once

#include "hosted/remoteconfig/IRemoteConfig.h"
#include "kestrel/template/configs/FirebaseRemoteConfigDefaultValuesGetter.h"
#include "kestrel/template/configs/IConfigServiceSource.h"

namespace Kestrel::Template::Configs {

struct FirebaseRemoteConfigServiceSourceSettings {
    static constexpr std::uint64_t DefaultFetchTimeoutInMilliseconds = 60'000;
    static constexpr std::uint64_t DefaultMinimumFetchIntervalInMilliseconds = 43'200'000;

    ConfigValues DefaultValues = {};
    /// Takes the default values from the defaults getter instead.
    bool UseDefaultValuesFromRemote = true;
    /// Also bounds the wait for the first fetch; 0 waits for its end.
    std::uint64_t FetchTimeoutInMilliseconds = DefaultFetchTimeoutInMilliseconds;
    std::uint64_t MinimumFetchIntervalInMilliseconds = DefaultMinimumFetchIntervalInMilliseconds;
    bool IgnoreSettingsUpdateForTests = false;
};

enum class InitialFetchStatus { SuccessAndApplied, SuccessAndNotApplied, Fail, Timeout };

/// Answers from the hosted service. Failed fetches are logged, not thrown: the game goes on with the values it has.
class FirebaseRemoteConfigServiceSource final : public IConfigServiceSource, public Owner {
public:
    /// `settings` may be absent.
    FirebaseRemoteConfigServiceSource(Logger logger, FirebaseRemoteConfigServiceSourceSettings* settings,
        IFirebaseRemoteConfigSourceDefaultsGetter& defaultsGetter, Hosted::RemoteConfig::IRemoteConfig& remoteConfig);

    std::string SourceId() const override { return "FirebaseRemoteConfigSource"; }
    Task<> Init() override;
    bool ContainsKey(const std::string& key) const override;
    std::int64_t GetDataLong(const std::string& key) const override;
    bool GetDataBool(const std::string& key) const override;
    std::optional<std::string> GetDataString(const std::string& key) const override;
    double GetDataDouble(const std::string& key) const override;
    Task<> FetchData(bool force, bool andApply) override;
    bool HasFetchedDataToApply() const override;
    Task<> ApplyFetchedData() override;

private:
    Task<> ApplySettings();
    Task<InitialFetchStatus> InitialFetch();
    Task<bool> AttemptInitialFetch();
    void CompleteInitialization(InitialFetchStatus status);

    /// Awaits a call of the hosted service; a failure is logged as "Exception while <activity>".
    Task<bool> Succeeds(Task<> call, std::string activity);

    Hosted::RemoteConfig::FetchInfo FetchInfoOrFallback() const;
    void ResetFetchStatus();
    void UpdateFetchStatus();
    void LogFetchStatus(std::string_view note) const;

    void EnsureInitStarted(std::string_view operation) const;
    void EnsureInitialized(std::string_view operation) const;

    Logger m_Logger;
    FirebaseRemoteConfigServiceSourceSettings* m_Settings;
    IFirebaseRemoteConfigSourceDefaultsGetter& m_DefaultsGetter;
    Hosted::RemoteConfig::IRemoteConfig& m_RemoteConfig;
    ConfigServiceStates::Initialization m_InitializationState = ConfigServiceStates::Initialization::None;
    bool m_HasFetchedDataToApply = false;
    DateTime m_LastFetchTime;
};

} // namespace Kestrel::Template::Configs
