/*
 * Turns seconds into short texts for countdowns and durations.
 */
#include "kestrel/template/ui/TimeLeftText.h"

#include "engine/core/Format.h"
#include "kestrel/platform/localization/views/Texts.h"

#include <algorithm>

namespace Kestrel::Template::UI {

std::string TimeLeftText(double secondsLeft)
{
    constexpr double Longest = 1e12;
    // Whole seconds of single precision, as the countdowns have always counted them.
    const float seconds = secondsLeft > 0 ? static_cast<float>(std::min(secondsLeft, Longest)) : 0;
    if (const int days = static_cast<int>(seconds / 86400); days > 0)
        return days == 1 ? Texts::Get("timeLeftOneDay") : Texts::Get("timeLeftDays", days);
    return ClockText(static_cast<std::int64_t>(seconds));
}

std::string ClockText(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    // 90061 seconds, a day and 3661 seconds, give "01:01:01".
    return Engine::Format("{0:00}:{1:00}:{2:00}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::string ShortDurationText(std::int64_t seconds)
{
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 - hours * 60;
    // 5400 leaves exactly 30 minutes and stays "1h"; 59 seconds have no whole minute and become
    // "1m".
    if (hours > 0)
        return Engine::Format("{0}h", minutes > 30 ? hours + 1 : hours);
    return Engine::Format("{0}m", std::max<std::int64_t>(1, minutes));
}

} // namespace Kestrel::Template::UI
