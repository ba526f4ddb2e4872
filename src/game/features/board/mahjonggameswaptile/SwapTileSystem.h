/*
 * Keeps references to the board's system and the domino vibrations for Init to use. Both are
 * borrowed, so they must outlive this object.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggameswaptile/ISwapTilesSystem.h"
#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"

namespace Features::MahjongGameSwapTile {

/// How a swap tile shakes the hand and the device.
class SwapTileSystem final : public ISwapTilesSystem {
public:
    SwapTileSystem(MahjongGame::IMahjongGameSystem& gameSystem,
        MahjongGameVibration::IMahjongGameVibrationDominoSystem& vibrations)
        : m_MahjongGameSystem(gameSystem), m_VibrationDominoSystem(vibrations)
    {
    }

    // Construction only stores the references; SwapTilesInitCommand calls this in the systems
    // phase, after the services phase has its own method.
    void Init() override;

private:
    MahjongGame::IMahjongGameSystem& m_MahjongGameSystem;
    MahjongGameVibration::IMahjongGameVibrationDominoSystem& m_VibrationDominoSystem;
};

} // namespace Features::MahjongGameSwapTile
