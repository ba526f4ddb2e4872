#include "hosted/timeserver/LocalTimeServer.h"

#include "engine/core/Core.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"

namespace Hosted::TimeServer {
namespace {

/// A server's clock goes on by itself: it is set once from this machine's and then follows the time the machine has
/// been up. A player who sets the device's clock later doesn't set it.
struct ServerClock {
    double UnixSeconds = 0;
    double SinceBoot = 0;

    RECORD(UnixSeconds, SinceBoot)
};

std::optional<ServerClock> ReadClock(const std::filesystem::path& file)
{
    try {
        if (const auto text = Files::Read(file))
            return Deserialize<ServerClock>(*text);
    } catch (const std::exception&) {
        // Set again below.
    }
    return std::nullopt;
}

} // namespace

DateTime ServerNow()
{
    const std::filesystem::path file = DataFolder::Hosted() / "time-server.json";
    const double sinceBoot = Time::SinceBoot();
    std::optional<ServerClock> clock = ReadClock(file);
    // After a restart of the machine nothing better than its clock is known.
    if (!clock || sinceBoot < clock->SinceBoot) {
        clock = ServerClock{Time::UtcNow().ToUnixSeconds(), sinceBoot};
        Files::WriteWithoutWaiting(file, Serialize(*clock));
    }
    return DateTime::FromUnixSeconds(clock->UnixSeconds + sinceBoot - clock->SinceBoot);
}

void Serve()
{
    Http::Serve(std::string(Address),
        [](const HttpRequest&) { return HttpResponse{.Headers = {{"Date", ServerNow().ToString("R")}}}; });
}

} // namespace Hosted::TimeServer
