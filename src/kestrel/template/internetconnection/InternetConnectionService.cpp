#include "kestrel/template/internetconnection/InternetConnectionService.h"

#include "engine/core/WaitBeat.h"

#include "engine/core/Resources.h"
#include "engine/device/Settings.h"

namespace Kestrel::Template::Features::InternetConnection {

using namespace InternetConnectionConstants;

std::string InternetConnectionConstants::GoogleAddress()
{
    const auto asset = Resources::Load<Json>("Configs/InternetConnection/InternetConnectionSettingsAsset");
    return Settings::Get("PING_ADDRESS", asset ? (*asset)["GoogleAddress"].AsString() : "");
}

void InternetConnectionService::Init()
{
    WatchReachability();
    PingRegularly(GoogleAddress());
}

Task<> InternetConnectionService::WatchReachability()
{
    while (true) {
        if (const auto reachability = Network::Reachability(); reachability != m_NetworkReachability) {
            m_NetworkReachability = reachability;
            m_LastGoogle = false;
            m_Logger.Information("Network Reachability: {0}", reachability);
            OnConnectionStatusesChanged.SafeInvoke(IsReachable(), m_GooglePingTime > 0);
            OnInternetConnectionStateChanged.SafeInvoke(HasAccessToInternet());
        }
        co_await Wait::NextMultipleOf(InternetReachabilityCheckDelay);
    }
}

Task<> InternetConnectionService::PingRegularly(std::string address)
{
    while (true) {
        const Ping ping(address);
        const double deadline = Time::Now() + GoogleAccessCheckTimeout;
        co_await Wait::Until([&] { return ping.IsDone() || Time::Now() >= deadline; });
        ReportPing(ping.Time());
        co_await Wait::Seconds(GoogleAccessCheckDelay);
    }
}

void InternetConnectionService::ReportPing(int milliseconds)
{
    const bool succeeded = milliseconds > 0;
    m_GooglePingTime = succeeded ? static_cast<float>(milliseconds) : -1;
    m_Logger.Information("Ping time: {0}", milliseconds);
    OnConnectionStatusesChanged.SafeInvoke(IsReachable(), succeeded);

    // A failed ping proves nothing: many networks drop them.
    if (succeeded && !IsReachable()) {
        m_LastGoogle = true;
        OnInternetConnectionStateChanged.SafeInvoke(HasAccessToInternet());
    }
}

} // namespace Kestrel::Template::Features::InternetConnection
