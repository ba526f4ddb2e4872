/*
 * Saves a time window's start and a count of shop popup displays for each feature id. Get returns
 * a copy, so a change lasts only once it is passed to Set, which stores the record and saves at
 * once.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::ShopPopupRelatedAdvertising {

class ShopPopupRelatedAdvertisingServiceStorage : public BaseSaveModel<ShopPopupRelatedAdvertisingServiceStorage> {
public:
    struct FeatureData {
        std::int64_t TimeWindowStartTime = 0;
        /// In the present attempt or time window.
        std::int64_t ShopPopupDisplayedCount = 0;

        RECORD(TimeWindowStartTime, ShopPopupDisplayedCount)
    };

    static constexpr std::string_view FormerlySavedAs[] = {"BoostersByAdvertisingServiceStorage"};
    bool CanBeSynced() const override { return false; }

    FeatureData Get(const std::string& featureId) const { return m_Data.GetOr(featureId); }
    // Replaces both numbers, so start from what Get returns when only one changes.
    void Set(const std::string& featureId, FeatureData data)
    {
        m_Data[featureId] = data;
        Save();
    }

    RECORD(m_Data)

private:
    OrderedMap<std::string, FeatureData> m_Data;
};

} // namespace Features::ShopPopupRelatedAdvertising
