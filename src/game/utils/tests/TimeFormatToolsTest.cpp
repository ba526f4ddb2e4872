/*
 * Checks that ToTimeString counts whole days from 86400 seconds up, shows a clock below that, and
 * that DefaultNfi groups thousands.
 */
#include "game/utils/TimeFormatTools.h"

#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace Tools::View::TimeFormatTools {
namespace {

TEST(TimeFormatToolsTest, RoundsDaysDownAndShowsAClockBelowOne)
{
    // 172799 is one second short of two days; 86399.5 loses its fraction.
    const std::pair<double, const char*> cases[] = {{90061, "1 day left"}, {172799, "1 day left"},
        {172800, "2 days left"}, {86399.5, "23:59:59"}, {3725, "01:02:05"}, {0, "00:00:00"}, {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ToTimeString(seconds), text) << seconds;
    EXPECT_EQ(Engine::ToText(12345, DefaultNfi), "12,345");
}

} // namespace
} // namespace Tools::View::TimeFormatTools
