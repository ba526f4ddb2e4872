/*
 * Declares a reader that holds the four booster services, lives, coins and the paper-cut
 * collection by reference and offers two report records drawn from the player's state. It has no
 * amounts of its own: its fields are the service references and nothing else. Both methods are
 * const, so asking for a report leaves the reader itself unchanged.
 */
#pragma once

#include "game/features/board/mahjonggametrackers/MahjongGameTrackersRecords.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/progress/lives/ILivesService.h"

namespace Features::MahjongGameTrackers {

/// What the player owns, in the form of the reports.
class PlayerStatusReader {
public:
    // The reader owns none of the services, so all seven must outlive it.
    PlayerStatusReader(BoosterUndo::IBoosterUndoService& undo, BoosterMagnet::IBoosterMagnetService& magnet,
        BoosterShuffle::IBoosterShuffleService& shuffle, BoosterEightCell::IBoosterEightCellService& eightCell,
        Lives::ILivesService& lives, CurrencyCoins::ICurrencyCoinsService& coins,
        PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& collection);

    // Comes back through a shared pointer, so the record can outlive the reader, while the
    // currencies are returned by value.
    std::shared_ptr<MahjongGameTrackerBoosters> Boosters() const;
    MahjongGameTrackerCurrencies Currencies() const;

private:
    // Reference members are fixed at construction, so a reader can be copied but not assigned.
    BoosterUndo::IBoosterUndoService& m_Undo;
    BoosterMagnet::IBoosterMagnetService& m_Magnet;
    BoosterShuffle::IBoosterShuffleService& m_Shuffle;
    BoosterEightCell::IBoosterEightCellService& m_EightCell;
    Lives::ILivesService& m_Lives;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& m_Collection;
};

} // namespace Features::MahjongGameTrackers
