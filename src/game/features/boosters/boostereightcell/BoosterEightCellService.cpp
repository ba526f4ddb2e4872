/*
 * Keeps the hand's size in step with the stock of eight-cell boosters. Map loads, model changes
 * and reinitialization can widen the hand, and the end of a click sets it either way. Before a
 * click one booster is spent if the tile brings the hand to the extended size, and an overflow at
 * that size gives one back.
 */
#include "game/features/boosters/boostereightcell/BoosterEightCellService.h"

#include "game/features/boosters/boostereightcell/BoosterEightCellConstants.h"

namespace Features::BoosterEightCell {

using MahjongGame::MahjongConstants::DefaultHandSize;
using MahjongGame::MahjongConstants::ExtendedHandSize;

void BoosterEightCellService::Init()
{
    m_Board.OnMapLoaded.Subscribe(this, &BoosterEightCellService::CheckEightCell);
    m_Board.OnBeforeClick.Subscribe(this, &BoosterEightCellService::BeforeDominoClick);
    m_Board.OnAfterClick.Subscribe(this, &BoosterEightCellService::AfterDominoClick);
    m_Board.OnHandOverflow.Subscribe(this, &BoosterEightCellService::HandOverflow);
    m_Model.OnChanged.Subscribe(this, &BoosterEightCellService::CheckEightCell);
    m_Stock.OnAmountChanged.Subscribe(this, [this](int count) { OnEightCellChanged.SafeInvoke(count); });
    m_Reinitialization.AddParticipant(*this);
    // Comes last, so that the handlers above are in place for whatever the stock reports while it
    // starts.
    m_Stock.Init();
}

Task<> BoosterEightCellService::Reinitialize(ReinitializationProgress)
{
    CheckEightCell();
    return {};
}

void BoosterEightCellService::CheckEightCell()
{
    if (HasEighthSlot())
        m_Board.MahjongHand().Size = ExtendedHandSize;
}

void BoosterEightCellService::BeforeDominoClick(const MahjongGame::DominoPtr& tile)
{
    OnBeforeCheckUsageEightCellWithNewTile.SafeInvoke(tile);
    // An exact match: if the extended size is 8, a hand weighing 7 spends a booster on a tile of
    // weight 1, but not on one of weight 2.
    if (m_Board.MahjongHand().Weight() + tile->Weight == ExtendedHandSize) {
        m_Stock.AddBooster(BoosterEightCellConstants::Names.UsedReason, -1);
        OnEightCellUsed.SafeInvoke();
    }
    OnAfterCheckUsageEightCellWithNewTile.SafeInvoke(tile);
}

void BoosterEightCellService::AfterDominoClick()
{
    // The one place that narrows the hand. When the last booster has just been spent, the size
    // stays extended through the click and falls back to the default here.
    m_Board.MahjongHand().Size = HasEighthSlot() ? ExtendedHandSize : DefaultHandSize;
}

void BoosterEightCellService::HandOverflow()
{
    if (m_Board.MahjongHand().Weight() == ExtendedHandSize)
        m_Stock.AddBooster(BoosterEightCellConstants::EightCellHandOverflowReturnReason, 1);
}

} // namespace Features::BoosterEightCell
