/*
 * Trades a clicked swap tile for a random ordinary tile of the hand. Swap runs before the board
 * handles the click: it exchanges the two tiles' places and puts the held one back on the board.
 * FinishSwap runs after the click and moves the swap tile to the hand index that was vacated. The
 * two share m_IsSwapping and m_SwappedDominoHandIndex, so they must run in that order.
 */
#include "game/features/board/mahjonggameswaptile/SwapTilesService.h"

#include "game/features/board/mahjonggameswaptile/SwapTilesConstants.h"

namespace Features::MahjongGameSwapTile {
namespace {

using namespace MahjongGame;
using SwapTilesConstants::SwapTileName;

bool IsOrdinary(const MahjongDomino& tile)
{
    using namespace MahjongDominoDefaultConstants;
    return tile.Type == NormalTileName || tile.Type == HardTileName || tile.Type == SimpleTileName;
}

} // namespace

SwapTilesService::SwapTilesService(IMahjongService& mahjongService,
    BoosterEightCell::IBoosterEightCellService& eightCellService,
    MahjongMapGenerator::IMahjongMapGeneratorService& generator)
    : m_MahjongService(mahjongService),
      m_BoosterEightCellService(eightCellService),
      m_MahjongMapGeneratorService(generator)
{
}

void SwapTilesService::Init()
{
    // The generator's own Random is shared, not reseeded, so the same seed leads to the same
    // swaps.
    m_MahjongMapGeneratorService.OnMapGenerated.Subscribe(
        this, [this](const std::shared_ptr<Random>& random, const MahjongDominoMap&) { m_Random = random; });
    m_MahjongService.RegisterDominoType({SwapTileName, 2});

    m_MahjongService.OnMapLoaded.Subscribe(this, &SwapTilesService::ListenLast);
    m_MahjongService.OnAfterClick.Subscribe(this, &SwapTilesService::FinishSwap);
    // These two bracket the eighth slot's check, during which a swap tile weighs nothing and so
    // needs no extra slot.
    m_BoosterEightCellService.OnBeforeCheckUsageEightCellWithNewTile.Subscribe(this, &SwapTilesService::SetWeightAside);
    m_BoosterEightCellService.OnAfterCheckUsageEightCellWithNewTile.Subscribe(this, &SwapTilesService::RestoreWeight);
}

void SwapTilesService::ListenLast()
{
    // The click's other listeners expect an unchanged board, and the undo booster joins them only once it is unlocked.
    m_MahjongService.OnBeforeClick.Unsubscribe(this);
    m_MahjongService.OnBeforeClick.Subscribe(this, &SwapTilesService::Swap);
}

void SwapTilesService::Swap(const DominoPtr& tile)
{
    if (tile->Type != SwapTileName)
        return;

    MahjongHand& hand = m_MahjongService.MahjongHand();
    DominoList candidates = hand.DominoesHand();
    // Sizes must match because each tile takes over the other's exact position.
    std::erase_if(candidates, [&](const DominoPtr& held) { return !IsOrdinary(*held) || held->Size != tile->Size; });
    // A null held tile tells listeners that the swap tile is merely picked; m_IsSwapping stays
    // false.
    if (candidates.empty()) {
        OnSwapTiles.SafeInvoke(nullptr, tile);
        return;
    }

    // The upper bound is exclusive: three candidates give an index from 0 to 2.
    const DominoPtr held = candidates[static_cast<std::size_t>(m_Random->Next(0, static_cast<int>(candidates.size())))];
    // The index has to be read before the tile leaves the hand. If a similar tile is already held,
    // it stays unset and the hand's own placement stands.
    if (!hand.ContainsSimilarDomino(*tile))
        m_SwappedDominoHandIndex = hand.GetIndexOf(*held);
    m_IsSwapping = true;

    std::swap(held->Position, tile->Position);
    std::swap(held->LayerId, tile->LayerId);
    held->Collected = false;
    // Listeners run while the held tile is still in the hand, before the board regains it.
    OnSwapTiles.SafeInvoke(held, tile);

    hand.RemoveFromHand(held);
    m_MahjongService.AddDominoToBoard(held);
}

void SwapTilesService::FinishSwap(const DominoPtr& tile)
{
    // The type is tested first, so another tile's click leaves the flag alone.
    if (tile->Type != SwapTileName || !std::exchange(m_IsSwapping, false))
        return;
    if (const auto index = std::exchange(m_SwappedDominoHandIndex, std::nullopt))
        m_MahjongService.MahjongHand().UpdateDominoIndexForced(tile, *index);
}

void SwapTilesService::SetWeightAside(const DominoPtr& tile)
{
    // One field holds the weight, so each call must be followed by RestoreWeight for the same
    // tile.
    if (tile->Type == SwapTileName)
        m_SwapTileWeight = std::exchange(tile->Weight, 0);
}

void SwapTilesService::RestoreWeight(const DominoPtr& tile)
{
    if (tile->Type == SwapTileName)
        tile->Weight = m_SwapTileWeight;
}

} // namespace Features::MahjongGameSwapTile
