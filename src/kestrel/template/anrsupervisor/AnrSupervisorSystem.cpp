/*
 * Chooses between watching the whole time and watching around ads, from the remote record. Init
 * either starts the service at once or ties its start and stop to the ad callbacks, so the service
 * has to be created beforehand.
 */
#include "kestrel/template/anrsupervisor/AnrSupervisorSystem.h"

namespace Kestrel::Template::Features::AnrSupervisor {

using Platform::Advertising::AdvertisingType;

AnrSupervisorSystem::AnrSupervisorSystem(Platform::AnrSupervisor::IAnrSupervisorService& service,
    Platform::Advertising::IAdvertisingManagerCallbacks& ads, Logger logger)
    : m_Service(service), m_Ads(ads), m_Logger(std::move(logger))
{
}

void AnrSupervisorSystem::Init(const std::optional<AnrSupervisorRemoteConfig>& config)
{
    if (!config || config->Disabled)
        return;
    if (!config->OnlyAds) {
        m_Logger.Information("Use whole time");
        m_Service.Start();
        return;
    }
    m_Logger.Information("Use only for ads");
    m_Ads.AdUnitDisplayRequested.Subscribe(this, [this](const std::string&, AdvertisingType type, const std::string&) {
        // Banners are left out in both handlers, or hiding one would stop the watch during a
        // full-screen ad.
        if (type != AdvertisingType::Banner)
            m_Service.Start();
    });
    m_Ads.AdUnitHidden.Subscribe(this, [this](const std::string&, AdvertisingType type) {
        if (type != AdvertisingType::Banner)
            m_Service.Stop();
    });
}

} // namespace Kestrel::Template::Features::AnrSupervisor
