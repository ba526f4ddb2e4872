/*
 * Keeps, by feature id, the start of the time window and the number of shop displays. The setters
 * change only the data in memory, so a caller makes its changes and then calls SaveStorage once.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::ShopPopupRelatedAdvertising {

class ShopPopupRelatedAdvertisingServiceStorage : public BaseSaveModel<ShopPopupRelatedAdvertisingServiceStorage> {
public:
    struct FeatureData {
        // Zero, the value before any window was opened, lies so far back that the window counts as
        // over.
        std::int64_t TimeWindowStartTime = 0;
        /// In the present attempt or time window.
        std::int64_t ShopPopupDisplayedCount = 0;

        RECORD(TimeWindowStartTime, ShopPopupDisplayedCount)
    };

    static constexpr std::string_view FormerlySavedAs[] = {"BoostersByAdvertisingServiceStorage"};
    bool CanBeSynced() const override { return false; }

    std::int64_t GetTimeWindowStartTime(const std::string& featureId) const
    {
        // A feature that was never written reads as zeros, and reading adds no entry.
        return m_Data.GetOr(featureId).TimeWindowStartTime;
    }
    void SetTimeWindowStartTime(const std::string& featureId, std::int64_t value)
    {
        // The first write for a feature creates its entry.
        m_Data[featureId].TimeWindowStartTime = value;
    }
    std::int64_t GetShopPopupDisplayedCount(const std::string& featureId) const
    {
        return m_Data.GetOr(featureId).ShopPopupDisplayedCount;
    }
    void SetShopPopupDisplayedCount(const std::string& featureId, std::int64_t value)
    {
        m_Data[featureId].ShopPopupDisplayedCount = value;
    }
    void SaveStorage() { Save(); }

    RECORD(m_Data)

private:
    OrderedMap<std::string, FeatureData> m_Data;
};

} // namespace Features::ShopPopupRelatedAdvertising
