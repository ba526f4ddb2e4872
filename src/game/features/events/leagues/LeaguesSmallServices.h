#pragma once

#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::Leagues {

/// Multiplies the league points of a level won at the first try.
class LeaguesFirstTryService final : public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                     public Owner {
public:
    LeaguesFirstTryService(ILeaguesRemoteConfigs& configs, UserProgress::IUserProgressService& progress,
        Kestrel::Template::Features::RewardsService::IRewardsService& rewards, Levels::ILevelsService& levels,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Configs(configs),
          m_Progress(progress),
          m_Rewards(rewards),
          m_Levels(levels),
          m_Reinitialization(reinitialization)
    {
    }

    void Init();
    /// 1 after a first try; otherwise the settings' multiplier from their level on.
    float GetCurrentMultiplier() const;
    Task<> Reinitialize(ReinitializationProgress) override
    {
        m_Attempt = 0;
        return {};
    }

private:
    ILeaguesRemoteConfigs& m_Configs;
    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Template::Features::RewardsService::IRewardsService& m_Rewards;
    Levels::ILevelsService& m_Levels;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    int m_Attempt = 0;
};

/// Tells the bots of every level start.
class LeaguesImmediateDistributionService final : public Owner {
public:
    LeaguesImmediateDistributionService(ILeaguesBotsService& bots, Levels::ILevelsService& levels)
        : m_Bots(bots), m_Levels(levels)
    {
    }

    void Init()
    {
        m_Levels.OnLevelStarted.Subscribe(this, [this] { m_Bots.IncreaseImmediateDistributionAttempt(); });
    }

private:
    ILeaguesBotsService& m_Bots;
    Levels::ILevelsService& m_Levels;
};

/// Notices when the bots' first gain after start-up pushed the player down by enough places.
class LeaguesRankLossWarningService final : public Owner {
public:
    LeaguesRankLossWarningService(ILeaguesService& leagues, ILeaguesBotsService& bots, ILeaguesRemoteConfigs& configs,
        Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet)
        : m_Leagues(leagues), m_Bots(bots), m_Configs(configs), m_Internet(internet)
    {
    }

    /// A warning belongs to the league that it was raised in: a loaded state without that league, as another device's
    /// from before the leagues opened, has none, and the screen that shows it would show no league.
    std::optional<LeaguesRankLossWarningData> RankLossWarningData() const
    {
        return m_Leagues.Started() && m_Leagues.GetLeagueNumber() == m_Reference.LeagueNumber ? m_Warning
                                                                                              : std::nullopt;
    }
    void Init();
    void Reset() { m_Reference = Current(); }
    bool IsRankLossAvailable() const { return m_Internet.HasAccessToInternet(); }

private:
    enum class RankType { Default = 0, Promotion = 1, Demotion = 2 };
    struct RankData {
        std::int64_t LeagueNumber = 0;
        int Position = 0;
        RankType Type = RankType::Default;
    };

    RankData Current();
    void OnBotsGained();

    ILeaguesService& m_Leagues;
    ILeaguesBotsService& m_Bots;
    ILeaguesRemoteConfigs& m_Configs;
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService& m_Internet;
    RankData m_Reference;
    std::optional<LeaguesRankLossWarningData> m_Warning;
    Subscription m_BotsSubscription;
    Subscription m_CurrencySubscription;
    Subscription m_NewLeagueSubscription;
};

} // namespace Features::Leagues
