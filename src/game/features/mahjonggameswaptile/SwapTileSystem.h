/*
 * Declares the system that ties swap tiles to the game system and to the vibration of dominoes.
 * Construction only stores the two systems; the work begins with Init.
 */
#pragma once

#include "game/features/mahjonggame/IMahjongGameSystem.h"
#include "game/features/mahjonggameswaptile/ISwapTilesSystem.h"
#include "game/features/mahjonggamevibration/IMahjongGameVibration.h"

namespace Features::MahjongGameSwapTile {

/// How a swap tile shakes the hand and the device.
class SwapTileSystem final : public ISwapTilesSystem {
public:
    SwapTileSystem(MahjongGame::IMahjongGameSystem& gameSystem,
        MahjongGameVibration::IMahjongGameVibrationDominoSystem& vibrations)
        : m_MahjongGameSystem(gameSystem), m_VibrationDominoSystem(vibrations)
    {
    }

    void Init() override;

private:
    // Both systems are borrowed, not owned, and must outlive this object.
    MahjongGame::IMahjongGameSystem& m_MahjongGameSystem;
    MahjongGameVibration::IMahjongGameVibrationDominoSystem& m_VibrationDominoSystem;
};

} // namespace Features::MahjongGameSwapTile
