#pragma once

#include <string>

namespace Tools::View::TimeFormatTools {

/// The number format of prizes: `ToText(12345, DefaultNfi)` gives "12,345".
inline constexpr auto DefaultNfi = "N0";

/// The countdowns' `TimeLeftText`: "2 days left", or "05:07:09" below one day.
std::string ToTimeString(double secondsLeft);

} // namespace Tools::View::TimeFormatTools
