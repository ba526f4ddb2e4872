#pragma once

#include <string>

namespace Kestrel::Template::UI {

/// The short text of a countdown in the player's language: "2 days left", with the days rounded down, or "05:07:09"
/// below one day. A time that has passed reads as zero.
std::string TimeLeftText(double secondsLeft);

} // namespace Kestrel::Template::UI
