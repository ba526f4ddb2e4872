/*
 * Simulates the device's connection: a switch kept on disk as a marker file, a reported
 * reachability that can be overridden, and pings answered by the clock alone. Overriding the
 * report leaves `IsOnline`, and with it the pings, unchanged.
 */
#include "engine/device/Network.h"

#include "engine/core/Runtime.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

namespace Engine {
namespace {

struct Connection {
    // Must stay above `IsOnline`, whose initializer reads this path.
    std::filesystem::path OfflineMarker = DataFolder::Hosted() / "offline";
    bool IsOnline = !Files::Read(OfflineMarker);
    std::optional<NetworkReachability> Reported;
    int PingTime = 24;
};

} // namespace

bool Network::IsOnline()
{
    return Static<Connection>().IsOnline;
}

void Network::SetOnline(bool isOnline)
{
    auto& connection = Static<Connection>();
    if (isOnline)
        std::filesystem::remove(connection.OfflineMarker);
    else
        Files::Write(connection.OfflineMarker, "The game counts as offline while this file exists.\n");
    // Set last, so that an exception from the file system leaves the switch as it was.
    connection.IsOnline = isOnline;
}

NetworkReachability Network::Reachability()
{
    using enum NetworkReachability;
    return Static<Connection>().Reported.value_or(IsOnline() ? ReachableViaLocalAreaNetwork : NotReachable);
}

void Network::OverrideReachability(std::optional<NetworkReachability> reachability)
{
    Static<Connection>().Reported = reachability;
}

void Network::SetPingTime(int milliseconds)
{
    Static<Connection>().PingTime = milliseconds;
}

Ping::Ping(const std::string& address) : m_SentAt(Time::Real()), m_SentInFrame(Time::FrameCount())
{
    // The outcome is settled here: a later `SetPingTime` or `SetOnline` does not change a ping
    // already sent.
    if (Network::IsOnline() && !address.empty())
        m_RoundTrip = Static<Connection>().PingTime;
}

bool Ping::IsDone() const
{
    // Even a ping of 0 ms waits for a later frame. With 24 ms, one sent at 10 s is done from
    // 10.024 s on.
    return m_RoundTrip && Time::FrameCount() > m_SentInFrame && (Time::Real() - m_SentAt) * 1000 >= *m_RoundTrip;
}

int Ping::Time() const
{
    return IsDone() ? *m_RoundTrip : -1;
}

} // namespace Engine
