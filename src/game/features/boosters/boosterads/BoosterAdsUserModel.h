/*
 * Keeps the number of picks together with the level they were made on, and saves after each
 * change. UpdateData is meant for level starts and SetUse for picks.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::BoosterAds {

/// The picks made on one level number.
class BoosterAdsUserModel : public BaseSaveModel<BoosterAdsUserModel> {
public:
    int LastUsageLevelNumber() const { return m_LastUsageLevelNumber; }
    int UsedInLevelCount() const { return m_UsedInLevelCount; }

    /// Another level starts the count anew.
    void UpdateData(int level)
    {
        // Starting the same level again leaves before the reset, so used picks stay used.
        if (level == m_LastUsageLevelNumber)
            return;
        m_LastUsageLevelNumber = level;
        m_UsedInLevelCount = 0;
        Save();
    }

    // Adds to whatever count is there, so UpdateData must have run for this level first.
    void SetUse(int level)
    {
        m_LastUsageLevelNumber = level;
        ++m_UsedInLevelCount;
        Save();
    }

    RECORD(m_LastUsageLevelNumber, m_UsedInLevelCount)

private:
    int m_LastUsageLevelNumber = 0;
    int m_UsedInLevelCount = 0;
};

} // namespace Features::BoosterAds
