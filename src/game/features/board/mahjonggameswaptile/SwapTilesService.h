/*
 * Declares the service that carries out swaps between a board click's before and after events. Its
 * private methods are event handlers that Init or ListenLast subscribes, and the fields below the
 * references carry state from one handler to the next.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggameswaptile/ISwapTilesService.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"

namespace Features::MahjongGameSwapTile {

class SwapTilesService final : public ISwapTilesService, public Owner {
public:
    SwapTilesService(MahjongGame::IMahjongService& mahjongService,
        BoosterEightCell::IBoosterEightCellService& eightCellService,
        MahjongMapGenerator::IMahjongMapGeneratorService& generator);

    void Init() override;
    // True only between a successful Swap and the FinishSwap of the same click.
    bool IsSwapSuccessful() const override { return m_IsSwapping; }

private:
    // Runs on every loaded map to put Swap behind the listeners that joined since.
    void ListenLast();
    void Swap(const MahjongGame::DominoPtr& tile);
    void FinishSwap(const MahjongGame::DominoPtr& tile);
    void SetWeightAside(const MahjongGame::DominoPtr& tile);
    void RestoreWeight(const MahjongGame::DominoPtr& tile);

    MahjongGame::IMahjongService& m_MahjongService;
    BoosterEightCell::IBoosterEightCellService& m_BoosterEightCellService;
    MahjongMapGenerator::IMahjongMapGeneratorService& m_MahjongMapGeneratorService;

    /// Continues the draws of the map generated last.
    std::shared_ptr<Random> m_Random = std::make_shared<Random>(0);
    bool m_IsSwapping = false;
    // Where the returned tile stood in the hand; empty when the swap tile should stay where the
    // hand puts it.
    std::optional<int> m_SwappedDominoHandIndex;
    // Meaningful only between SetWeightAside and RestoreWeight.
    int m_SwapTileWeight = 0;
};

} // namespace Features::MahjongGameSwapTile
