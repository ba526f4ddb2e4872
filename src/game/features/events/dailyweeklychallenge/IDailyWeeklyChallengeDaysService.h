#pragma once

#include "engine/core/Core.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeRemoteConfigs.h"

namespace Features::DailyWeeklyChallenge {

/// What each day of the week keeps: its best stars, paid star rewards, starts, free play and revives.
class IDailyWeeklyChallengeDaysService {
public:
    virtual ~IDailyWeeklyChallengeDaysService() = default;

    /// Day index, stars: at every report, also one that does not improve the day.
    Event<int, int> CurrentDayStarsUpdated;

    virtual void Init() = 0;
    virtual void IncreaseAttemptsForCurrentLevel() = 0;
    /// -1 before the first start.
    virtual int GetLevelAttempt(int dayIndex) = 0;
    virtual int SelectedLevelAttempt() = 0;
    virtual std::optional<DailyWeeklyChallengeContinueData> ChallengeContinueData() const = 0;
    virtual int ChallengeContinueDataProgressWarning() const = 0;
    virtual void SetCurrentDayCollectedStars(int starsAmount) = 0;
    virtual int GetCurrentDayCollectedStars() = 0;
    virtual int GetCollectedStarsByDayIndex(int dayIndex) = 0;
    virtual bool IsAllStarsCollected(int dayIndex) = 0;
    virtual void UseFreeGame(int dayIndex) = 0;
    virtual bool HasFreeGame(int dayIndex) = 0;
    virtual bool HasNoAdsGame() const = 0;
    /// The day's stars rose and the main popup has not shown it yet.
    virtual bool GetHasCollectedStarChanges(int dayIndex) const = 0;
    virtual void ResetHasCollectedStarChanges(int dayIndex) = 0;
    /// Stars past the configured lists take the last one. Throws when the week has no rewards.
    virtual DailyWeeklyChallengeRewardsList GetDayRewardsList(int dayIndex, int starIndex) const = 0;
    virtual bool IsDayRewardAvailable(int dayIndex, int starIndex) = 0;
    /// Pays the star's reward once.
    virtual void CollectDayReward(int dayIndex, int starNumber) = 0;
    virtual void IncreaseTimeReviveCountForCurrentLevel() = 0;
    virtual int GetCurrentLevelTimeReviveCount() = 0;
    virtual void IncreaseMagnetReviveCountForCurrentLevel() = 0;
    virtual int GetCurrentLevelMagnetReviveCount() = 0;
    virtual DailyWeeklyChallengeLevelAccessType GetLevelAccessType(int dayIndex) = 0;
};

class IDailyWeeklyChallengeDaysDebugger {
public:
    virtual ~IDailyWeeklyChallengeDaysDebugger() = default;

    virtual void SetAbilityToPlayWithoutAd(bool state) = 0;
};

/// The week rewards: every day with one, two or three stars.
class IDailyWeeklyChallengeWeeksService {
public:
    virtual ~IDailyWeeklyChallengeWeeksService() = default;

    virtual void Init() = 0;
    /// Throws when the week has no week rewards.
    virtual DailyWeeklyChallengeRewardsList GetWeeklyRewardsList(DailyWeeklyChallengeWeekRewardType type) const = 0;
    /// 0 to 7.
    virtual int GetFinishedDaysInWeekReward(DailyWeeklyChallengeWeekRewardType type) const = 0;
    virtual bool IsFinishedDaysInWeekRewardChanged(DailyWeeklyChallengeWeekRewardType type) const = 0;
    virtual void ResetFinishedDaysInWeekRewardChangedFlag(DailyWeeklyChallengeWeekRewardType type) = 0;
    /// All seven days qualify, whether it was paid or not.
    virtual bool IsWeekRewardAvailable(DailyWeeklyChallengeWeekRewardType type) const = 0;
    virtual bool GetWeekRewardCollected(DailyWeeklyChallengeWeekRewardType type) = 0;
    virtual void CollectWeekReward(DailyWeeklyChallengeWeekRewardType type) = 0;
};

/// While the player holds some, every day plays without an ad, until the week ends.
class IDailyWeeklyChallengeCurrencyService {
public:
    virtual ~IDailyWeeklyChallengeCurrencyService() = default;

    Event<> OnNoAdsChanged;

    virtual bool IsNoAdsPresent() const = 0;
    virtual void Init() = 0;
};

/// The asset keys of the challenge, all from one folder that remote configuration may replace.
class IDailyWeeklyChallengeGraphicsOverrideService {
public:
    virtual ~IDailyWeeklyChallengeGraphicsOverrideService() = default;

    virtual void RefreshConfig() = 0;
    virtual std::string GetMainPopupPath() const = 0;
    virtual std::string GetLobbyIconPath() const = 0;
    virtual std::string GetBackgroundPath() const = 0;
    virtual std::string GetTimerPopupPath() const = 0;
    virtual std::string GetInterruptionPopupPath() const = 0;
    virtual std::string GetWinPopupPath() const = 0;
    virtual std::string GetScenePath() const = 0;
};

class IDailyWeeklyChallengeGraphicsFactoryIconsOverrideService {
public:
    virtual ~IDailyWeeklyChallengeGraphicsFactoryIconsOverrideService() = default;

    virtual void Init() = 0;
};

/// The countdown of a challenge level, in steps of half a second of game time.
class IDailyWeeklyChallengeGameTimeService {
public:
    virtual ~IDailyWeeklyChallengeGameTimeService() = default;

    Event<> TimeElapsed;
    Event<> TimeTick;
    /// Seconds that a paid revive adds.
    Event<std::int64_t> AddTimeRequested;

    virtual float TimeLeft() const = 0;
    virtual void SetGameTime(float time, bool startImmediately) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    virtual void RequestAddTime(std::int64_t additionalTime) = 0;
};

/// Opens the challenge by itself at the configured places, a few times a day.
class IDailyWeeklyChallengeAutoDisplayService {
public:
    virtual ~IDailyWeeklyChallengeAutoDisplayService() = default;

    virtual int FromLevel() const = 0;
    virtual void Init() = 0;
    virtual bool CanDisplayInPlace(const std::string& place) const = 0;
    virtual int GetDisplayPriority() const = 0;
    virtual std::int64_t GetDisplayCooldown() const = 0;
    virtual bool CheckDailyViewLimit() const = 0;
    virtual void AddAutoDisplayView() = 0;
    virtual bool CheckAccessDays() const = 0;
};

} // namespace Features::DailyWeeklyChallenge
