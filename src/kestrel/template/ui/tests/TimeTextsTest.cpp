/*
 * Checks, through tables of seconds and expected texts, how durations and clocks are written at
 * their rounding limits.
 */
#include "kestrel/template/ui/TimeLeftText.h"

#include <gtest/gtest.h>

namespace Kestrel::Template::UI {
namespace {

TEST(TimeTextsTest, ATimedRewardReadsInWholeHoursRoundedUpPastTheHalfHourOrInMinutes)
{
    // 5400 seconds are exactly an hour and a half and stay at 1h; one minute more gives 2h.
    // Minutes are cut, but never below 1m.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "1m"}, {59, "1m"}, {150, "2m"}, {1800, "30m"},
        {3599, "59m"}, {3600, "1h"}, {5400, "1h"}, {5460, "2h"}, {7200, "2h"}, {86400, "24h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ShortDurationText(seconds), text) << seconds;
}

TEST(TimeTextsTest, AClockLeavesTheDaysOutAndAPassedTimeReadsAsZero)
{
    // 90061 seconds are one day, one hour, one minute and one second; the day is dropped.
    const std::pair<std::int64_t, const char*> cases[] = {
        {3725, "01:02:05"}, {86399, "23:59:59"}, {90061, "01:01:01"}, {0, "00:00:00"}, {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ClockText(seconds), text) << seconds;
}

} // namespace
} // namespace Kestrel::Template::UI
