#pragma once

#include <optional>
#include <string>

namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The device's connection. It counts as online until it is switched off.
namespace Network {

/// While this is false every HTTP request and ping fails, and stand-ins of hosted services should too.
bool IsOnline();
/// Lasts over restarts, like a phone's flight mode.
void SetOnline(bool isOnline);

NetworkReachability Reachability();
/// Makes the device report this, rightly or not; none goes back to following the switch.
void OverrideReachability(std::optional<NetworkReachability> reachability);

/// How long pings take from now on.
void SetPingTime(int milliseconds);

} // namespace Network

/// One simulated echo request, started on construction. Offline, it is never answered.
class Ping {
public:
    explicit Ping(const std::string& address);

    bool IsDone() const;
    /// The round trip in milliseconds; -1 until it is done.
    int Time() const;

private:
    std::optional<int> m_RoundTrip;
    double m_SentAt;
    long long m_SentInFrame;
};

} // namespace Engine
