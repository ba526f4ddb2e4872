#pragma once

#include <string_view>

/// Stands in for a public web server, of which the game reads only the "date" header. It tells this machine's
/// time; `Http::SetFault` makes it misbehave, and the setting "TIME_SERVER" names a real one instead.
namespace Hosted::TimeServer {

inline constexpr std::string_view Address = "https://time.wayfarer.invalid/";

/// Answers at `Address` until the run ends.
void Serve();

} // namespace Hosted::TimeServer
