/*
 * Takes a snapshot of what the player owns, from the booster, lives, coins and collection
 * services. It stores no numbers of its own, so each call reads them afresh.
 */
#include "game/features/board/mahjonggametrackers/PlayerStatusReader.h"

namespace Features::MahjongGameTrackers {

PlayerStatusReader::PlayerStatusReader(BoosterUndo::IBoosterUndoService& undo,
    BoosterMagnet::IBoosterMagnetService& magnet, BoosterShuffle::IBoosterShuffleService& shuffle,
    BoosterEightCell::IBoosterEightCellService& eightCell, Lives::ILivesService& lives,
    CurrencyCoins::ICurrencyCoinsService& coins,
    PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& collection)
    : m_Undo(undo),
      m_Magnet(magnet),
      m_Shuffle(shuffle),
      m_EightCell(eightCell),
      m_Lives(lives),
      m_Coins(coins),
      m_Collection(collection)
{
}

// Makes a new record per call, so a subscriber that changes one report cannot affect another.
// `Revive` and `BombDisarm` keep their 0.
std::shared_ptr<MahjongGameTrackerBoosters> PlayerStatusReader::Boosters() const
{
    auto owned = std::make_shared<MahjongGameTrackerBoosters>();
    owned->Undo = m_Undo.UndoCount();
    owned->Magnet = m_Magnet.MagnetCount();
    owned->Shuffle = m_Shuffle.ShuffleCount();
    owned->EightCell = m_EightCell.EightCellCount();
    return owned;
}

MahjongGameTrackerCurrencies PlayerStatusReader::Currencies() const
{
    // Named initialisers have to follow the order of the fields in the record, so reordering those
    // means reordering these.
    return {.Lives = m_Lives.LivesCount(),
        .EndlessLives = m_Lives.InfinityLivesSecondsLeft(),
        .Coins = m_Coins.CoinsAmount(),
        .ApplicationPoints = m_Collection.ApplicationPointsAmount()};
}

} // namespace Features::MahjongGameTrackers
