/*
 * Declares one object behind two interfaces: the days service itself and the debugger through
 * which the ad requirement can be lifted. Progress by day lives in the storage it is given; only
 * the marks of risen stars and the debug switch are its own, so those two are gone with the
 * object. Its dependencies are held as references and must outlive it. Init has to run before the
 * challenge raises its signals, as it connects the sweep of unpaid rewards and the weekly reset to
 * them.
 */
#pragma once

#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeModels.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::DailyWeeklyChallenge {

class DailyWeeklyChallengeDaysService final : public IDailyWeeklyChallengeDaysService,
                                              public IDailyWeeklyChallengeDaysDebugger,
                                              public Owner {
public:
    DailyWeeklyChallengeDaysService(DailyWeeklyChallengeDaysServiceStorage& storage,
        IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeCurrencyService& currency,
        IDailyWeeklyChallengeRemoteConfigs& configs, IRewardsService& rewards)
        : m_Storage(storage), m_Challenge(challenge), m_Currency(currency), m_Configs(configs), m_Rewards(rewards)
    {
    }

    void Init() override;
    void IncreaseAttemptsForCurrentLevel() override;
    int GetLevelAttempt(int dayIndex) override { return m_Storage.GetAttempts(dayIndex); }
    // Asks for the selected day at each call, so the answer follows the selection.
    int SelectedLevelAttempt() override { return m_Storage.GetAttempts(m_Challenge.SelectedDayIndex()); }
    std::optional<DailyWeeklyChallengeContinueData> ChallengeContinueData() const override;
    int ChallengeContinueDataProgressWarning() const override;
    void SetCurrentDayCollectedStars(int starsAmount) override;
    int GetCurrentDayCollectedStars() override { return m_Storage.GetCollectedStars(m_Challenge.SelectedDayIndex()); }
    int GetCollectedStarsByDayIndex(int dayIndex) override { return m_Storage.GetCollectedStars(dayIndex); }
    // Three stars complete a day: 2 gives false, 3 gives true.
    bool IsAllStarsCollected(int dayIndex) override { return m_Storage.GetCollectedStars(dayIndex) > 2; }
    void UseFreeGame(int dayIndex) override { m_Storage.UseFreeGame(dayIndex); }
    bool HasFreeGame(int dayIndex) override { return m_Storage.HasFreeGame(dayIndex); }
    bool HasNoAdsGame() const override { return m_Currency.IsNoAdsPresent(); }
    bool GetHasCollectedStarChanges(int dayIndex) const override;
    void ResetHasCollectedStarChanges(int dayIndex) override;
    DailyWeeklyChallengeRewardsList GetDayRewardsList(int dayIndex, int starIndex) const override;
    bool IsDayRewardAvailable(int dayIndex, int starIndex) override;
    void CollectDayReward(int dayIndex, int starNumber) override;
    void IncreaseTimeReviveCountForCurrentLevel() override;
    int GetCurrentLevelTimeReviveCount() override;
    void IncreaseMagnetReviveCountForCurrentLevel() override;
    int GetCurrentLevelMagnetReviveCount() override;
    DailyWeeklyChallengeLevelAccessType GetLevelAccessType(int dayIndex) override;

    // While this is on, GetLevelAccessType answers Play whatever the day's attempts or free game.
    void SetAbilityToPlayWithoutAd(bool state) override { m_PlayWithoutAd = state; }

private:
    void CollectUncollected();
    void ResetWeek();

    DailyWeeklyChallengeDaysServiceStorage& m_Storage;
    IDailyWeeklyChallengeService& m_Challenge;
    IDailyWeeklyChallengeCurrencyService& m_Currency;
    IDailyWeeklyChallengeRemoteConfigs& m_Configs;
    IRewardsService& m_Rewards;

    // Tells by day index whether the stars have risen since the mark was last reset. It is held in
    // memory only, and a missing day means no rise.
    std::map<int, bool> m_RaisedStars;
    // Starts as false, in step with the copy that the debug view keeps and shows.
    bool m_PlayWithoutAd = false;
};

} // namespace Features::DailyWeeklyChallenge
