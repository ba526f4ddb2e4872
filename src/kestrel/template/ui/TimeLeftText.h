#pragma once

#include <cstdint>
#include <string>

namespace Kestrel::Template::UI {

/// The short text of a countdown in the player's language: "2 days left", with the days rounded down, or "05:07:09"
/// below one day. A time that has passed reads as zero.
std::string TimeLeftText(double secondsLeft);

/// A clock of the hours, minutes and seconds of a time, its whole days left out: 3725 is "01:02:05". A time that has
/// passed reads as zero.
std::string ClockText(std::int64_t seconds);

/// The length of a timed reward: whole hours from one hour on, rounded up past the half hour ("2h" for 5460), and
/// whole minutes below, at least one ("45m").
std::string ShortDurationText(std::int64_t seconds);

} // namespace Kestrel::Template::UI
