/*
 * Counts a login at start-up and after each reinitialisation, then sends the three day counts as
 * user properties and saves the storage. Two counts are whole 24-hour spans and are worked out
 * anew at each login; the days of play are stored and grow by calendar day. The debug setters end
 * in the same report.
 */
#include "kestrel/template/useranalytics/UserAnalyticsService.h"

#include "kestrel/platform/apptime/AppTimeUtils.h"

namespace Kestrel::Template::Features::UserAnalytics {
namespace {

using Platform::AppTime::AppTimeUtils::TimestampToUtcTime;

/// 0 for a date that was never set.
int WholeDays(DateTime from, DateTime to)
{
    // Days() drops the fraction: from 22:00 to 01:00 the next day gives 0.
    return from == DateTime::MinValue() ? 0 : (to - from).Days();
}

} // namespace

UserAnalyticsService::UserAnalyticsService(UserAnalyticsStorage& storage, Platform::AppTime::IAppTimeService& appTime,
    Platform::Analytics::IAnalyticsManager& analytics, UserData::IUserModelData& user,
    Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Storage(storage), m_AppTime(appTime), m_Analytics(analytics), m_User(user), m_Reinitialization(reinitialization)
{
}

void UserAnalyticsService::Init()
{
    m_Reinitialization.AddParticipant(*this);
    CountLogin();
}

Task<> UserAnalyticsService::Reinitialize(ReinitializationProgress)
{
    CountLogin();
    return {};
}

void UserAnalyticsService::SetDaysSinceLastLogin(std::int64_t days)
{
    // The date is moved along with the number, so the stored state agrees with what is reported.
    m_Storage.LastLoginDate = Now().AddDays(-static_cast<double>(days));
    m_DaysSinceLastLogin = days;
    ReportAndSave();
}

void UserAnalyticsService::SetDaysPlaying(std::int64_t days)
{
    m_Storage.DaysPlaying = days;
    ReportAndSave();
}

DateTime UserAnalyticsService::Now() const
{
    return TimestampToUtcTime(m_AppTime.GetCurrentTimestamp()).WithKind(DateTimeKind::Utc);
}

void UserAnalyticsService::CountLogin()
{
    const DateTime now = Now();
    // The day has no time zone mark and is therefore stored without the "Z" that the login time
    // has.
    const DateTime today = now.Date().WithKind(DateTimeKind::Unspecified);

    m_DaysSinceCreation = WholeDays(TimestampToUtcTime(m_User.CreatedAt()), now);
    m_DaysSinceLastLogin = WholeDays(m_Storage.LastLoginDate, now);
    // Both sides are midnights, so a login at 22:00 and one at 01:00 are a day apart. The first
    // start gives 0 and a clock set back gives less, and neither counts.
    if (WholeDays(m_Storage.LastLoginDayDate, today) > 0)
        ++m_Storage.DaysPlaying;

    // The old dates may be replaced only now, after the differences were taken from them.
    m_Storage.LastLoginDate = now;
    m_Storage.LastLoginDayDate = today;
    ReportAndSave();
}

void UserAnalyticsService::ReportAndSave()
{
    m_Analytics.SetUserProperty("day_lt", DaysSinceCreation());
    m_Analytics.SetUserProperty("days_since_prev_login", DaysSinceLastLogin());
    m_Analytics.SetUserProperty("day_in", DaysPlaying());
    m_Storage.Save();
}

} // namespace Kestrel::Template::Features::UserAnalytics
