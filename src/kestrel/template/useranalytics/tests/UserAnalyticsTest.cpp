/*
 * Sets the clock by hand and logs in again and again to tell calendar days from 24-hour spans.
 */
#include "kestrel/template/useranalytics/UserAnalyticsInitCommand.h"
#include "kestrel/template/useranalytics/UserAnalyticsService.h"
#include "support/FeatureTest.h"

namespace Kestrel::Template::Features::UserAnalytics {
namespace {

using UserAnalyticsTest = Testing::FeatureTest;

TEST_F(UserAnalyticsTest, DaysPlayedGoByTheCalendarAndTheOthersByWholeDays)
{
    const auto at = [](int day, int hour) { return DateTime(2030, 5, day, hour, 0, 0, DateTimeKind::Utc); };
    const auto days = [this] {
        const auto& properties = m_Analytics.UserProperties;
        return Format(
            "{0} {1} {2}", properties.at("day_lt"), properties.at("days_since_prev_login"), properties.at("day_in"));
    };
    m_Clock.Utc = at(1, 22);
    Start<UserAnalyticsInitCommand>();
    EXPECT_EQ(days(), "0 0 0");

    // The player is made on the 1st at 22:00. Three hours later is a new calendar day but no whole
    // one; at 23:00 on the 2nd 25 hours have passed since the creation, yet 22 since the last
    // login. The last entry sets the clock back by 23 hours, which gives 0 days and no new day of
    // play.
    const std::pair<DateTime, const char*> logins[] = {
        {at(2, 1), "0 0 1"}, {at(2, 23), "1 0 1"}, {at(9, 12), "7 6 2"}, {at(8, 13), "6 0 2"}};
    for (const auto& [time, expected] : logins) {
        m_Clock.Utc = time;
        Reinitialize();
        EXPECT_EQ(days(), expected) << time.ToIso();
    }
    EXPECT_EQ(Stored<UserAnalyticsStorage>(),
        R"({"LastLoginDate":"2030-05-08T13:00:00Z","LastLoginDayDate":"2030-05-08T00:00:00","DaysPlaying":2})");
}

} // namespace
} // namespace Kestrel::Template::Features::UserAnalytics
