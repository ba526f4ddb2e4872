/*
 * Gathers the player's booster counts and currency amounts from their services and sends them as
 * one analytics event. Init sends it once straight away and, when there is a user-state service,
 * again each time a state load finishes. No balance is cached here: each send asks the services
 * anew.
 */
#include "game/features/economy/startbalanceanalytics/StartBalanceAnalyticsService.h"

#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::StartBalanceAnalytics {

StartBalanceAnalyticsService::StartBalanceAnalyticsService(Kestrel::Platform::Analytics::IAnalyticsManager& analytics,
    BoosterUndo::IBoosterUndoService& undo, BoosterMagnet::IBoosterMagnetService& magnet,
    BoosterShuffle::IBoosterShuffleService& shuffle, BoosterEightCell::IBoosterEightCellService& eightCell,
    CurrencyCoins::ICurrencyCoinsService& coins, Lives::ILivesService& lives,
    PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& collection,
    Leagues::ILeaguesService& leagues, Kestrel::Template::UserState::IUserStateService* userState)
    : m_UserState(userState),
      m_Analytics(analytics),
      m_Undo(undo),
      m_Magnet(magnet),
      m_Shuffle(shuffle),
      m_EightCell(eightCell),
      m_Coins(coins),
      m_Lives(lives),
      m_Collection(collection),
      m_Leagues(leagues)
{
}

void StartBalanceAnalyticsService::Init()
{
    // The subscription below reports only on loads, so the starting balances are sent here first.
    Send();
    // After a loaded state, the balances are that state's.
    if (m_UserState)
        m_UserState->UserStateLoadProgressChanged.Subscribe(
            this, [this](const Kestrel::Template::UserState::UserStateLoadProgressPtr& progress) {
                // Other progress states are passed over; the balances are read only once the load
                // has ended.
                if (progress->State() == Kestrel::Template::UserState::UserStateLoadProgressStates::ProcessFinished)
                    Send();
            });
}

void StartBalanceAnalyticsService::Send()
{
    // The inner lists are filled by position, so their order must match the fields of
    // BoostersStatus and CurrenciesStatus. Those fields are all integers, so two swapped values
    // could still compile and be reported under the wrong key.
    m_Analytics.Send(StartBalanceAnalyticsAction{
        .BoostersStatusInfo = {m_Undo.UndoCount(), m_Magnet.MagnetCount(), m_Shuffle.ShuffleCount(),
            m_EightCell.EightCellCount()},
        .CurrenciesStatusInfo = {m_Lives.LivesCount(), m_Lives.InfinityLivesSecondsLeft(), m_Coins.CoinsAmount(),
            m_Collection.ApplicationPointsAmount(), LeaguePoints()},
    });
}

std::int64_t StartBalanceAnalyticsService::LeaguePoints() const
{
    if (!m_Leagues.Started())
        return 0;
    // The first participant marked as the player decides; a league that lists none gives 0 as
    // well.
    for (const auto& participant : m_Leagues.GetParticipants()) {
        if (participant.IsPlayer())
            return participant.Points();
    }
    return 0;
}

} // namespace Features::StartBalanceAnalytics
