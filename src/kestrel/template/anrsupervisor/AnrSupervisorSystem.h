#pragma once

#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/platform/anrsupervisor/IAnrSupervisorService.h"

namespace Kestrel::Template::Features::AnrSupervisor {

namespace AnrSupervisorConstants {
inline constexpr char RemoteConfigKey[] = "AnrSupervisor";
}

/// "AnrSupervisor".
struct AnrSupervisorRemoteConfig {
    bool Disabled = false;
    float CheckInterval = 3.5f;
    float ResponseWaitTime = 1;
    float SendReportTime = 0.5f;
    /// Watch only while a full-screen ad is shown.
    bool OnlyAds = false;

    RECORD(Disabled, CheckInterval, ResponseWaitTime, SendReportTime, OnlyAds)
};

class IAnrSupervisorSystem {
public:
    virtual ~IAnrSupervisorSystem() = default;

    virtual void Init(const std::optional<AnrSupervisorRemoteConfig>& config) = 0;
};

/// Runs the supervisor the whole time, or only while an interstitial or rewarded ad is on the screen.
class AnrSupervisorSystem final : public IAnrSupervisorSystem, public Owner {
public:
    AnrSupervisorSystem(Platform::AnrSupervisor::IAnrSupervisorService& service,
        Platform::Advertising::IAdvertisingManagerCallbacks& ads, Logger logger);

    void Init(const std::optional<AnrSupervisorRemoteConfig>& config) override;

private:
    Platform::AnrSupervisor::IAnrSupervisorService& m_Service;
    Platform::Advertising::IAdvertisingManagerCallbacks& m_Ads;
    Logger m_Logger;
};

} // namespace Kestrel::Template::Features::AnrSupervisor
