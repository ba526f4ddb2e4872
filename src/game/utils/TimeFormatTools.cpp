/*
 * Hands the seconds left to TimeLeftText and returns its text unchanged.
 */
#include "game/utils/TimeFormatTools.h"

#include "kestrel/template/ui/TimeLeftText.h"

namespace Tools::View {

std::string TimeFormatTools::ToTimeString(double secondsLeft)
{
    return Kestrel::Template::UI::TimeLeftText(secondsLeft);
}

} // namespace Tools::View
