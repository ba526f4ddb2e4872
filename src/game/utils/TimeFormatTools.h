#pragma once

#include <string>

namespace Tools::View::TimeFormatTools {

/// The number format of prizes: `ToText(12345, DefaultNfi)` gives "12,345".
inline constexpr auto DefaultNfi = "N0";

/// "2 days left", with the days rounded down, or "05:07:09" below one day. A time that has passed reads as zero.
std::string ToTimeString(double secondsLeft);

} // namespace Tools::View::TimeFormatTools
