/*
 * Declares the saved data behind the ad limits and, for each kind, a narrow interface with its
 * container. Placements ask the containers before an ad and record into them as it is displayed
 * and closed. The containers own neither the data nor the clock, so both must outlive them.
 */
#pragma once

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Advertising {

// Only the last closing per key is kept; a new one overwrites it.
class AdvertisingTimeoutData : public BaseSaveModel<AdvertisingTimeoutData> {
public:
    /// When an ad was last closed, by place id or the key that system places share.
    OrderedMap<std::string, std::int64_t> TimestampsForPlace;

    RECORD(TimestampsForPlace)
};

class AdvertisingDailyViewsData : public BaseSaveModel<AdvertisingDailyViewsData> {
public:
    // Views by place id, all belonging to the day of LastDayCheckTime.
    OrderedMap<std::string, int> DailyViews;
    // The default lies on the first day of the epoch, so the first check on a present-day clock
    // clears the counts and sets the time.
    std::int64_t LastDayCheckTime = 0;

    RECORD(DailyViews, LastDayCheckTime)
};

class AdvertisingSessionViewsData : public BaseSaveModel<AdvertisingSessionViewsData> {
public:
    // The accessors work on members with an `m_` prefix, so the record below gives the saved names
    // itself.
    SAVED_PROPERTY(int, SessionViews)
    SAVED_PROPERTY(std::int64_t, LastSessionNumber)

    RECORD(As("SessionViews", m_SessionViews), As("LastSessionNumber", m_LastSessionNumber))
};

// Kept apart from the container interfaces, so that code which holds one of those can't wipe the
// record through it.
class IAdvertisingContainerDebugger {
public:
    virtual ~IAdvertisingContainerDebugger() = default;

    virtual void Reset() = 0;
};

class IAdvertisingTimeoutsContainer {
public:
    virtual ~IAdvertisingTimeoutsContainer() = default;

    /// The largest value for a name that was never recorded; negative when the clock went back.
    virtual std::int64_t PassedTimeForPlace(const std::string& placeName) const = 0;
    // Takes several names because one closing can restart both a place's own timeout and the one
    // that system places share.
    virtual void RecordView(const std::vector<std::string>& placesNames) = 0;
};

class IAdvertisingDailyViewsContainer {
public:
    virtual ~IAdvertisingDailyViewsContainer() = default;

    /// Clears the counts on another UTC day. It is asked only at start-up, so a run keeps them past midnight.
    virtual void CheckNewDay() = 0;
    // Gives the stored count as it is, without looking at the day; CheckNewDay has to run first
    // for a stale count to go.
    virtual int DailyViewsForPlace(const std::string& placeName) const = 0;
    virtual void RecordView(const std::vector<std::string>& placesNames) = 0;
};

/// Counts the ads of system places.
class IAdvertisingSessionViewsContainer {
public:
    virtual ~IAdvertisingSessionViewsContainer() = default;

    // Call it before the session's first view is added or read. Otherwise the views of the
    // previous session still count, and a view added early is lost when the number is compared.
    virtual void TryCheckSessionNumberChanges(std::int64_t sessionNumber) = 0;
    virtual int GetViews() const = 0;
    virtual void AddView() = 0;
};

/// `first - second`, held within the range of the type.
std::int64_t SaturatedDifference(std::int64_t first, std::int64_t second);

class AdvertisingTimeoutsContainer final : public IAdvertisingTimeoutsContainer, public IAdvertisingContainerDebugger {
public:
    AdvertisingTimeoutsContainer(AdvertisingTimeoutData& data, Platform::AppTime::IAppTimeService& appTime)
        : m_Data(data), m_AppTime(appTime)
    {
    }

    std::int64_t PassedTimeForPlace(const std::string& placeName) const override;
    void RecordView(const std::vector<std::string>& placesNames) override;
    void Reset() override;

private:
    AdvertisingTimeoutData& m_Data;
    Platform::AppTime::IAppTimeService& m_AppTime;
};

class AdvertisingDailyViewsContainer final : public IAdvertisingDailyViewsContainer,
                                             public IAdvertisingContainerDebugger {
public:
    AdvertisingDailyViewsContainer(AdvertisingDailyViewsData& data, Platform::AppTime::IAppTimeService& appTime)
        : m_Data(data), m_AppTime(appTime)
    {
    }

    void CheckNewDay() override;
    int DailyViewsForPlace(const std::string& placeName) const override;
    void RecordView(const std::vector<std::string>& placesNames) override;
    void Reset() override;

private:
    AdvertisingDailyViewsData& m_Data;
    Platform::AppTime::IAppTimeService& m_AppTime;
};

class AdvertisingSessionViewsContainer final : public IAdvertisingSessionViewsContainer,
                                               public IAdvertisingContainerDebugger {
public:
    explicit AdvertisingSessionViewsContainer(AdvertisingSessionViewsData& data) : m_Data(data) {}

    void TryCheckSessionNumberChanges(std::int64_t sessionNumber) override;
    int GetViews() const override { return m_Data.SessionViews(); }
    void AddView() override;
    void Reset() override;

private:
    // The count lives in the saved data and not in the container, so it carries on if the app
    // restarts within the same session number.
    AdvertisingSessionViewsData& m_Data;
};

} // namespace Kestrel::Template::Advertising
