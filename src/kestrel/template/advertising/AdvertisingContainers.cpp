/*
 * Keeps the three records that limit how often ads appear: closing times, views per day and views
 * per session. Each container works directly on the saved data that it was given. Counts stop at
 * the largest value and time differences are saturated, so that neither can wrap around.
 */
#include "kestrel/template/advertising/AdvertisingContainers.h"

#include <chrono>
#include <limits>

namespace Kestrel::Template::Advertising {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

std::chrono::days UtcDayOf(std::int64_t timestamp)
{
    // Whole days since the epoch, from seconds: 86399 is still day 0, 86400 is day 1.
    return std::chrono::duration_cast<std::chrono::days>(std::chrono::seconds(timestamp));
}

int Incremented(int count)
{
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

} // namespace

std::int64_t SaturatedDifference(std::int64_t first, std::int64_t second)
{
    // The test is arranged so that it can't overflow itself. With second = -1 and first at the
    // maximum, first is above maximum - 1, so the maximum is returned.
    if (second < 0 && first > Limits::max() + second)
        return Limits::max();
    if (second > 0 && first < Limits::min() + second)
        return Limits::min();
    return first - second;
}

std::int64_t AdvertisingTimeoutsContainer::PassedTimeForPlace(const std::string& placeName) const
{
    const std::int64_t* closedAt = m_Data.TimestampsForPlace.TryGet(placeName);
    // A place without a record seems to have waited for ever, so its timeout counts as over.
    return closedAt ? SaturatedDifference(m_AppTime.GetCurrentTimestamp(), *closedAt) : Limits::max();
}

void AdvertisingTimeoutsContainer::RecordView(const std::vector<std::string>& placesNames)
{
    // Read once, so that all names of one call get the same time.
    const std::int64_t now = m_AppTime.GetCurrentTimestamp();
    for (const std::string& name : placesNames)
        m_Data.TimestampsForPlace[name] = now;
    m_Data.Save();
}

void AdvertisingTimeoutsContainer::Reset()
{
    m_Data.TimestampsForPlace.clear();
    m_Data.Save();
}

void AdvertisingDailyViewsContainer::CheckNewDay()
{
    const std::int64_t now = m_AppTime.GetCurrentTimestamp();
    // Tests for a different day, not a later one: a clock set back to yesterday clears the counts
    // too.
    if (UtcDayOf(now) == UtcDayOf(m_Data.LastDayCheckTime))
        return;
    m_Data.DailyViews.clear();
    m_Data.LastDayCheckTime = now;
    m_Data.Save();
}

int AdvertisingDailyViewsContainer::DailyViewsForPlace(const std::string& placeName) const
{
    return m_Data.DailyViews.GetOr(placeName);
}

void AdvertisingDailyViewsContainer::RecordView(const std::vector<std::string>& placesNames)
{
    // The count is read again for each name, so a name listed twice is counted twice.
    for (const std::string& name : placesNames)
        m_Data.DailyViews.insert_or_assign(name, Incremented(DailyViewsForPlace(name)));
    m_Data.Save();
}

void AdvertisingDailyViewsContainer::Reset()
{
    m_Data.DailyViews.clear();
    m_Data.LastDayCheckTime = 0;
    m_Data.Save();
}

void AdvertisingSessionViewsContainer::TryCheckSessionNumberChanges(std::int64_t sessionNumber)
{
    // Any other number starts a new count, even a lower one.
    if (sessionNumber == m_Data.LastSessionNumber())
        return;
    m_Data.SetLastSessionNumber(sessionNumber);
    m_Data.SetSessionViews(0);
}

void AdvertisingSessionViewsContainer::AddView()
{
    m_Data.SetSessionViews(Incremented(GetViews()));
}

void AdvertisingSessionViewsContainer::Reset()
{
    m_Data.SetSessionViews(0);
    m_Data.SetLastSessionNumber(0);
}

} // namespace Kestrel::Template::Advertising
