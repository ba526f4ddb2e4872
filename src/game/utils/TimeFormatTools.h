#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace Tools::View::TimeFormatTools {

/// The number format of prizes: `ToText(12345, DefaultNfi)` gives "12,345".
inline constexpr auto DefaultNfi = "N0";

/// The countdowns' `TimeLeftText`: "2 days left", or "05:07:09" below one day.
std::string ToTimeString(double secondsLeft);
inline std::string ToTimeString(Engine::TimeSpan left)
{
    return ToTimeString(left.TotalSeconds());
}

} // namespace Tools::View::TimeFormatTools
