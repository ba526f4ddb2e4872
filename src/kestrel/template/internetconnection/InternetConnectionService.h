#pragma once

#include "engine/device/Network.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

namespace Kestrel::Template::Features::InternetConnection {

namespace InternetConnectionConstants {
inline constexpr const char* LoggerChannel = "InternetConnection";
inline constexpr double InternetReachabilityCheckDelay = 1;
inline constexpr double GoogleAccessCheckDelay = 10;
inline constexpr double GoogleAccessCheckTimeout = 1;

/// The address that is pinged: a setting, which WAYFARER_PING_ADDRESS overrides.
std::string GoogleAddress();
} // namespace InternetConnectionConstants

class InternetConnectionService final : public IInternetConnectionService, public Owner {
public:
    explicit InternetConnectionService(Logger logger) : m_Logger(std::move(logger)) {}

    float GooglePingTime() const override { return m_GooglePingTime; }
    bool HasAccessToInternet() const override { return m_LastGoogle || IsReachable(); }
    void Init() override;

private:
    bool IsReachable() const { return m_NetworkReachability != NetworkReachability::NotReachable; }
    Task<> WatchReachability();
    Task<> PingRegularly(std::string address);
    void ReportPing(int milliseconds);

    Logger m_Logger;
    NetworkReachability m_NetworkReachability = NetworkReachability::NotReachable;
    /// A ping got through although the device reports no network.
    bool m_LastGoogle = false;
    float m_GooglePingTime = 0;
};

} // namespace Kestrel::Template::Features::InternetConnection
