#include "kestrel/template/ui/TimeLeftText.h"

#include "engine/core/Format.h"
#include "kestrel/platform/localization/views/Texts.h"

#include <algorithm>
#include <cmath>

namespace Kestrel::Template::UI {

std::string TimeLeftText(double secondsLeft)
{
    constexpr double Longest = 1e12;
    const float seconds = secondsLeft > 0 ? static_cast<float>(std::min(secondsLeft, Longest)) : 0;
    if (const int days = static_cast<int>(seconds / 86400); days > 0)
        return days == 1 ? Texts::Get("timeLeftOneDay") : Texts::Get("timeLeftDays", days);

    const auto part = [seconds](float unit, float limit) { return static_cast<int>(std::fmod(seconds / unit, limit)); };
    return Engine::Format("{0:00}:{1:00}:{2:00}", part(3600, 24), part(60, 60), part(1, 60));
}

} // namespace Kestrel::Template::UI
