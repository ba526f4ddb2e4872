/*
 * Collects what the player holds from seven feature services and turns it into the records that
 * the trackers send. Boosters and currencies are separate requests, so a report can take just the
 * part it needs. The reader has no data members but its references to the services.
 */
#pragma once

#include "game/features/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosterundo/IBoosterUndoService.h"
#include "game/features/currencycoins/ICurrencyCoinsService.h"
#include "game/features/lives/ILivesService.h"
#include "game/features/mahjonggametrackers/MahjongGameTrackersRecords.h"
#include "game/features/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"

namespace Features::MahjongGameTrackers {

/// What the player owns, in the form of the reports.
class PlayerStatusReader {
public:
    // The services are kept by reference, so each must outlive the reader.
    PlayerStatusReader(BoosterUndo::IBoosterUndoService& undo, BoosterMagnet::IBoosterMagnetService& magnet,
        BoosterShuffle::IBoosterShuffleService& shuffle, BoosterEightCell::IBoosterEightCellService& eightCell,
        Lives::ILivesService& lives, CurrencyCoins::ICurrencyCoinsService& coins,
        PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& collection);

    // The record comes in a shared pointer, so several holders can use one; Currencies returns its
    // record by value.
    std::shared_ptr<MahjongGameTrackerBoosters> Boosters() const;
    MahjongGameTrackerCurrencies Currencies() const;

private:
    BoosterUndo::IBoosterUndoService& m_Undo;
    BoosterMagnet::IBoosterMagnetService& m_Magnet;
    BoosterShuffle::IBoosterShuffleService& m_Shuffle;
    BoosterEightCell::IBoosterEightCellService& m_EightCell;
    // With EmptyLivesService this reads as one life and zero seconds of unlimited lives.
    Lives::ILivesService& m_Lives;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    // The empty implementation of this service gives 0 points.
    PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& m_Collection;
};

} // namespace Features::MahjongGameTrackers
