/*
 * Defines the payload of the start-balance event and the service that fills and sends it. The
 * action nests two records, one for boosters and one for currencies, whose fields are paired with
 * the keys they are reported under. The service borrows its sources and stores none of the
 * balances.
 */
#pragma once

#include "kestrel/template/userstate/IUserStateService.h"

#include "engine/core/Core.h"
#include "game/features/economy/startbalanceanalytics/IStartBalanceAnalyticsService.h"

namespace Kestrel::Platform::Analytics {
// Forward declarations are enough here and below, because the header only holds references to
// these types; the .cpp includes their full headers.
class IAnalyticsManager;
}

namespace Features::BoosterUndo {
class IBoosterUndoService;
}
namespace Features::BoosterMagnet {
class IBoosterMagnetService;
}
namespace Features::BoosterShuffle {
class IBoosterShuffleService;
}
namespace Features::BoosterEightCell {
class IBoosterEightCellService;
}
namespace Features::CurrencyCoins {
class ICurrencyCoinsService;
}
namespace Features::Lives {
class ILivesService;
}
namespace Features::PaperCutApplicationCollection {
class IPaperCutApplicationCollectionUserService;
}
namespace Features::Leagues {
class ILeaguesService;
}

namespace Features::StartBalanceAnalytics {

struct BoostersStatus {
    int UndoCount = 0;
    int MagnetCount = 0;
    int ShuffleCount = 0;
    int EightCellCount = 0;

    // The short keys, not the field names, identify the values in the report, so a field can be
    // renamed freely while a changed key changes the report.
    RECORD(As("u", UndoCount), As("m", MagnetCount), As("s", ShuffleCount), As("ec", EightCellCount))
};

struct CurrenciesStatus {
    int LivesCount = 0;
    /// Seconds left.
    int InfinityLives = 0;
    // 64-bit, unlike the lives and seconds above, so balances beyond the int range fit.
    std::int64_t CoinsCount = 0;
    std::int64_t ApplicationPointsCount = 0;
    /// The player's points in the running league; 0 without one.
    std::int64_t LeaguePoints = 0;

    RECORD(As("l", LivesCount), As("el", InfinityLives), As("c", CoinsCount), As("ap", ApplicationPointsCount),
        As("lp", LeaguePoints))
};

// What the analytics manager is handed: a fixed event name and the two status records under their
// own keys.
struct StartBalanceAnalyticsAction {
    static constexpr std::string_view EventName = "balance_started";

    BoostersStatus BoostersStatusInfo;
    CurrenciesStatus CurrenciesStatusInfo;

    RECORD(As("boosters_status", BoostersStatusInfo), As("currencies_status", CurrenciesStatusInfo))
};

class StartBalanceAnalyticsService final : public Owner, public IStartBalanceAnalyticsService {
public:
    // The user-state service may be null; then Init reports the balances once and follows no
    // loads.
    StartBalanceAnalyticsService(Kestrel::Platform::Analytics::IAnalyticsManager& analytics,
        BoosterUndo::IBoosterUndoService& undo, BoosterMagnet::IBoosterMagnetService& magnet,
        BoosterShuffle::IBoosterShuffleService& shuffle, BoosterEightCell::IBoosterEightCellService& eightCell,
        CurrencyCoins::ICurrencyCoinsService& coins, Lives::ILivesService& lives,
        PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& collection,
        Leagues::ILeaguesService& leagues, Kestrel::Template::UserState::IUserStateService* userState = nullptr);

    // Meant for one call: a further one would send and subscribe again.
    void Init() override;
    /// Sends the balances of this moment.
    void Send();

private:
    /// The player's points in the league that runs; 0 without one.
    std::int64_t LeaguePoints() const;

    // May be null, unlike the references below, which must outlive this service.
    Kestrel::Template::UserState::IUserStateService* m_UserState;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
    BoosterUndo::IBoosterUndoService& m_Undo;
    BoosterMagnet::IBoosterMagnetService& m_Magnet;
    BoosterShuffle::IBoosterShuffleService& m_Shuffle;
    BoosterEightCell::IBoosterEightCellService& m_EightCell;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    Lives::ILivesService& m_Lives;
    PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& m_Collection;
    Leagues::ILeaguesService& m_Leagues;
};

} // namespace Features::StartBalanceAnalytics
