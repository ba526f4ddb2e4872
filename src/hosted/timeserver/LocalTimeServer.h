#pragma once

#include "engine/core/DateTime.h"

#include <string_view>

/// Stands in for a public web server, of which the game reads only the "date" header. It tells the time that this
/// machine's clock showed when it first answered, moved on by the time the machine has been up since, and keeps that
/// in `hosted/time-server.json`; so setting the device's clock doesn't move it. `Http::SetFault` makes it misbehave,
/// and the setting "TIME_SERVER" names a real one instead.
namespace Hosted::TimeServer {

inline constexpr std::string_view Address = "https://time.wayfarer.invalid/";

/// Answers at `Address` until the run ends.
void Serve();

/// The time it tells, which the other servers' stand-ins keep to as well.
DateTime ServerNow();

} // namespace Hosted::TimeServer
