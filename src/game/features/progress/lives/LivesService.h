#pragma once

#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/progress/lives/LivesRemoteConfig.h"
#include "game/features/progress/lives/LivesUserModel.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::Lives {

/// The collectors of the three kinds of lives that rewards carry.
using AddLivesCollector = AmountCollector;
using AddMaxLivesCollector = AmountCollector;
using AddInfinityLivesCollector = AmountCollector;

class LivesService final : public ILivesService, public Owner {
public:
    LivesService(LivesUserModel& model, Kestrel::Platform::AppTime::IAppTimeService& time,
        Kestrel::Template::Configs::IConfigService& config, Levels::ILevelsService& levels,
        CurrencyCoins::ICurrencyCoinsService& coins, IRewardsService& rewards);

    void Init() override;

    int InfinityLivesSecondsLeft() const override;
    int LivesCount() const override { return m_Model.Lives(); }
    int MaxLivesCount() const override { return m_Model.MaxLivesCount(); }
    int LivesCooldownSeconds() const override { return Settings().CooldownSeconds; }
    double SmallestTimeToNewLife() const override;
    double LifeLooseTime() const override;
    double TimeWhenInfinityLivesEnd() const override { return m_Model.InfinityLivesUntil(); }

    bool PurchaseLives() override;
    int GetRefillCoinsPrice() const override;

    void AddInfinityLivesSeconds(
        const std::string& reason, std::int64_t seconds, const Json& extraParams = {}) override;
    void AddLives(const std::string& reason, std::int64_t lives, const Json& extraParams = {}) override;
    void AddMaxLives(const std::string& reason, std::int64_t maxLives, const Json& extraParams = {}) override;

private:
    /// Grants a new player's lives, raises the maximum to the settings' and keeps a negative count at zero.
    void StartCounts();
    LivesRemoteConfig Settings() const;
    double Now() const { return m_Time.GetCurrentTime(); }
    bool AreInfinityLivesRunning() const { return Now() < m_Model.InfinityLivesUntil(); }
    bool IsLevelInProgress() const { return m_LevelInProgress != 0; }

    void StartGame();
    void EndGame(bool win);

    Task<> RunTimer();
    void Tick();
    /// The time by which every missing life would be back if each were booked now; a booking further out, as a
    /// clock that was ahead and is set back leaves it, is brought back to it wherever it is read.
    double LatestBooking() const;
    std::vector<double> BoundedBookings(double latest) const;
    void BoundBookings();
    void BookMissingLives();
    void EndInfinityLives();
    bool TidyUpWhenFull();
    void RestoreDueLives();

    void SetLives(int lives, const std::string& reason, const Json& extraParams = {});
    void SetBookings(std::vector<double> bookings);
    void RemoveBooking(double time);

    LivesUserModel& m_Model;
    Kestrel::Platform::AppTime::IAppTimeService& m_Time;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Levels::ILevelsService& m_Levels;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    IRewardsService& m_Rewards;

    AddLivesCollector m_AddLivesCollector;
    AddMaxLivesCollector m_AddMaxLivesCollector;
    AddInfinityLivesCollector m_AddInfinityLivesCollector;
    /// The booking made when the present level started; 0 between levels.
    double m_LevelInProgress = 0;
    /// The present level found no life to take.
    bool m_LevelTookNoLife = false;
};

} // namespace Features::Lives
