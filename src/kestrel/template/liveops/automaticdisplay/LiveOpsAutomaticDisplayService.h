/*
 * Declares the store of next display times and the service that reads and writes it against the
 * app clock. The service reaches the store through an interface, and changes stay in the store's
 * memory until SaveStorage is called. Records are numbered as they are created, which is how the
 * store finds the oldest ones to drop.
 */
#pragma once

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay {

/// The next time at which each live operation and graphics may open by itself.
class ILiveOpsAutomaticDisplayServiceStorage {
public:
    virtual ~ILiveOpsAutomaticDisplayServiceStorage() = default;

    virtual void SetNextAutoDisplayTime(
        const std::string& featureId, const std::string& graphics, std::int64_t nextDisplayTimestamp) = 0;
    /// 0 without a record.
    virtual std::int64_t GetNextAutoDisplayTime(const std::string& featureId, const std::string& graphics) const = 0;
    /// Drops the oldest records once there are too many. False when there are not.
    virtual bool ClearOldRecords() = 0;
    // Setting a time or clearing records doesn't save by itself, so a caller follows the change
    // with this.
    virtual void SaveStorage() = 0;
};

class LiveOpsAutomaticDisplayServiceStorage : public BaseSaveModel<LiveOpsAutomaticDisplayServiceStorage>,
                                              public ILiveOpsAutomaticDisplayServiceStorage {
public:
    // Clearing starts at this count, not above it: 150 records become 80, while 149 are left
    // alone.
    static constexpr std::size_t MaxRecords = 150;
    // Must stay below MaxRecords, because ClearOldRecords reads the entry just after the dropped
    // ones.
    static constexpr std::size_t ClearRecords = 70;

    void SetNextAutoDisplayTime(
        const std::string& featureId, const std::string& graphics, std::int64_t nextDisplayTimestamp) override;
    std::int64_t GetNextAutoDisplayTime(const std::string& featureId, const std::string& graphics) const override;
    bool ClearOldRecords() override;
    void SaveStorage() override { Save(); }

    RECORD(m_LastOrder, m_TimeData)

private:
    struct TimeRecord {
        std::int64_t Time = 0;
        // A rank by creation, not a time. Clearing shifts the remaining ranks down by one amount,
        // so their sequence holds.
        std::int64_t Order = 0;

        RECORD(Time, Order)
    };

    // The highest order in use; a new record takes the next number. It has to be kept together
    // with the records, or new ones could rank among the old.
    std::int64_t m_LastOrder = 0;
    OrderedMap<std::string, TimeRecord> m_TimeData;
};

class LiveOpsAutomaticDisplayService final : public ILiveOpsAutomaticDisplayService {
public:
    LiveOpsAutomaticDisplayService(
        Platform::AppTime::IAppTimeService& time, ILiveOpsAutomaticDisplayServiceStorage& storage)
        : m_Time(time), m_Storage(storage)
    {
    }

    void Init() override;
    bool IsCanShowLiveOps(const std::string& liveOpsId, const std::string& graphics) const override;
    std::int64_t GetNextAutoDisplayTime(const std::string& liveOpsId, const std::string& graphics) const override;
    void RecordLiveOpsShowed(
        const std::string& liveOpsId, const std::string& graphics, std::int64_t displayCooldown) override;

private:
    // Both the clock and the storage are held by reference and must outlive the service.
    Platform::AppTime::IAppTimeService& m_Time;
    ILiveOpsAutomaticDisplayServiceStorage& m_Storage;
};

} // namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay
