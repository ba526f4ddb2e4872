/*
 * Declares the service behind the week rewards, which joins the days' stars, the configured
 * rewards and the record of what was paid. It answers progress queries from marks held in memory,
 * and both the player's claim and the automatic payment at the week's end go through
 * CollectWeekReward.
 */
#pragma once

#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeModels.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::DailyWeeklyChallenge {

class DailyWeeklyChallengeWeeksService final : public IDailyWeeklyChallengeWeeksService,
                                               public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                               public Owner {
public:
    // Only keeps references, so the services must outlive this object. Until Init() has run, no
    // event is followed and the day counts are 0.
    DailyWeeklyChallengeWeeksService(DailyWeeklyChallengeWeeksServiceStorage& storage,
        IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeRemoteConfigs& configs,
        IDailyWeeklyChallengeDaysService& days, IRewardsService& rewards,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Storage(storage),
          m_Challenge(challenge),
          m_Configs(configs),
          m_Days(days),
          m_Rewards(rewards),
          m_Reinitialization(reinitialization)
    {
    }

    void Init() override;
    DailyWeeklyChallengeRewardsList GetWeeklyRewardsList(DailyWeeklyChallengeWeekRewardType type) const override;
    int GetFinishedDaysInWeekReward(DailyWeeklyChallengeWeekRewardType type) const override;
    bool IsFinishedDaysInWeekRewardChanged(DailyWeeklyChallengeWeekRewardType type) const override;
    void ResetFinishedDaysInWeekRewardChangedFlag(DailyWeeklyChallengeWeekRewardType type) override;
    bool IsWeekRewardAvailable(DailyWeeklyChallengeWeekRewardType type) const override;
    // Asks the storage, not the day marks, so it is independent of rebuilds.
    bool GetWeekRewardCollected(DailyWeeklyChallengeWeekRewardType type) override;
    void CollectWeekReward(DailyWeeklyChallengeWeekRewardType type) override;

    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    // The progress of one week reward type.
    struct CollectedDaysData {
        // One entry per day, indexed 0 to 6; the reward is due when all are true.
        std::vector<bool> SuitableDays;
        // Set when a star report marks a day that was not marked before. Reading it doesn't clear
        // it; the caller does so through the reset method.
        bool SuitableDaysAmountUpdated = false;
    };

    void RebuildCounts();
    void CollectAtWeekEnd();
    void StartWeek();
    void ReportStars(int dayIndex, int starsAmount);
    const CollectedDaysData* Data(DailyWeeklyChallengeWeekRewardType type) const;

    DailyWeeklyChallengeWeeksServiceStorage& m_Storage;
    IDailyWeeklyChallengeService& m_Challenge;
    IDailyWeeklyChallengeRemoteConfigs& m_Configs;
    // The source of the stars; the marks below are only derived from it.
    IDailyWeeklyChallengeDaysService& m_Days;
    IRewardsService& m_Rewards;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;

    /// By week reward type.
    std::vector<CollectedDaysData> m_CollectedDays;
};

} // namespace Features::DailyWeeklyChallenge
