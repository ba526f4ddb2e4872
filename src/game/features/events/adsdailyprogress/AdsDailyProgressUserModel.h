/*
 * Holds the part of the event that is stored between runs: the window's start, its two ad
 * counters, the chests drawn for it and the indexes of those claimed. Start wipes the previous
 * window before it opens a new one, so SetupChests has to follow it. Limits and repeated claims
 * are not checked here; callers must do that first.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::AdsDailyProgress {

/// The running window. Every operation saves.
class AdsDailyProgressUserModel : public BaseSaveModel<AdsDailyProgressUserModel> {
public:
    bool IsActive() const { return m_IsActive; }
    /// In local seconds since the epoch; 0 when no window runs.
    std::int64_t LastStartTime() const { return m_LastStartTime; }
    int CurrentProgress() const { return m_CurrentProgress; }
    int CurrentDailyLimitAds() const { return m_CurrentDailyLimitAds; }
    const std::vector<std::vector<Reward>>& Chests() const { return m_Chests; }
    const std::vector<int>& ClaimedChests() const { return m_ClaimedChests; }

    void Start(std::int64_t startTime)
    {
        Clear();
        m_IsActive = true;
        m_LastStartTime = startTime;
        Save();
    }
    void ResetAll()
    {
        Clear();
        Save();
    }
    void UpdateProgress()
    {
        ++m_CurrentProgress;
        Save();
    }
    void UpdateDailyLimitAds()
    {
        ++m_CurrentDailyLimitAds;
        Save();
    }
    void SetupChests(std::vector<std::vector<Reward>> chests)
    {
        m_Chests = std::move(chests);
        Save();
    }
    void ClaimChest(int chest)
    {
        // Kept in the order of claiming: chest 1 and then chest 0 gives [1,0].
        m_ClaimedChests.push_back(chest);
        Save();
    }

    // The field names become the keys of the stored data, so renaming one would lose its saved
    // value.
    RECORD(m_IsActive, m_LastStartTime, m_CurrentProgress, m_CurrentDailyLimitAds, m_Chests, m_ClaimedChests)

private:
    void Clear()
    {
        m_IsActive = false;
        m_LastStartTime = 0;
        m_CurrentProgress = 0;
        m_CurrentDailyLimitAds = 0;
        m_Chests.clear();
        m_ClaimedChests.clear();
    }

    bool m_IsActive = false;
    std::int64_t m_LastStartTime = 0;
    int m_CurrentProgress = 0;
    int m_CurrentDailyLimitAds = 0;
    std::vector<std::vector<Reward>> m_Chests;
    std::vector<int> m_ClaimedChests;
};

} // namespace Features::AdsDailyProgress
