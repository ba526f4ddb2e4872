#pragma once

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Advertising {

class AdvertisingTimeoutData : public BaseSaveModel<AdvertisingTimeoutData> {
public:
    /// When an ad was last closed, by place id or the key that system places share.
    OrderedMap<std::string, std::int64_t> TimestampsForPlace;

    RECORD(TimestampsForPlace)
};

class AdvertisingDailyViewsData : public BaseSaveModel<AdvertisingDailyViewsData> {
public:
    OrderedMap<std::string, int> DailyViews;
    std::int64_t LastDayCheckTime = 0;

    RECORD(DailyViews, LastDayCheckTime)
};

class AdvertisingSessionViewsData : public BaseSaveModel<AdvertisingSessionViewsData> {
public:
    SAVED_PROPERTY(int, SessionViews)
    SAVED_PROPERTY(std::int64_t, LastSessionNumber)

    RECORD(As("SessionViews", m_SessionViews), As("LastSessionNumber", m_LastSessionNumber))
};

/// `first - second`, held within the range of the type.
std::int64_t SaturatedDifference(std::int64_t first, std::int64_t second);

class AdvertisingTimeoutsContainer {
public:
    AdvertisingTimeoutsContainer(AdvertisingTimeoutData& data, Platform::AppTime::IAppTimeService& appTime)
        : m_Data(data), m_AppTime(appTime)
    {
    }

    /// The largest value for a name that was never recorded; negative when the clock went back.
    std::int64_t PassedTimeForPlace(const std::string& placeName) const;
    void RecordView(const std::vector<std::string>& placesNames);
    void Reset();

private:
    AdvertisingTimeoutData& m_Data;
    Platform::AppTime::IAppTimeService& m_AppTime;
};

class AdvertisingDailyViewsContainer {
public:
    AdvertisingDailyViewsContainer(AdvertisingDailyViewsData& data, Platform::AppTime::IAppTimeService& appTime)
        : m_Data(data), m_AppTime(appTime)
    {
    }

    /// Clears the counts on another UTC day. It is asked only at start-up, so a run keeps them past midnight.
    void CheckNewDay();
    int DailyViewsForPlace(const std::string& placeName) const;
    void RecordView(const std::vector<std::string>& placesNames);
    void Reset();

private:
    AdvertisingDailyViewsData& m_Data;
    Platform::AppTime::IAppTimeService& m_AppTime;
};

/// Counts the ads of system places.
class AdvertisingSessionViewsContainer {
public:
    explicit AdvertisingSessionViewsContainer(AdvertisingSessionViewsData& data) : m_Data(data) {}

    void TryCheckSessionNumberChanges(std::int64_t sessionNumber);
    int GetViews() const { return m_Data.SessionViews(); }
    void AddView();
    void Reset();

private:
    AdvertisingSessionViewsData& m_Data;
};

} // namespace Kestrel::Template::Advertising
