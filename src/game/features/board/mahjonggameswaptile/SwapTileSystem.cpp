/*
 * Gives swap tiles their feedback: Init registers a shake of the hand and a soft pulse under the
 * swap tile's type name.
 */
#include "game/features/board/mahjonggameswaptile/SwapTileSystem.h"

#include "game/features/board/mahjonggameswaptile/SwapTilesConstants.h"

namespace Features::MahjongGameSwapTile {

void SwapTileSystem::Init()
{
    using namespace MahjongGame::MahjongConstants;
    using namespace MahjongGameVibration;
    using SwapTilesConstants::SwapTileName;

    m_MahjongGameSystem.RegisterHandAnimationForDominoType(SwapTileName, Animations::HandAnimationSimpleShake);
    // One processor serves both the click and the fire, so the two feel the same.
    const MahjongGameSingleVibrationProcessor pulse(MahjongGameVibrationsTypes::Soft);
    m_VibrationDominoSystem.RegisterDominoClickProcessor(SwapTileName, StandardTileSize, pulse);
    m_VibrationDominoSystem.RegisterDominoesFireProcessor(SwapTileName, StandardTileSize, pulse);
}

} // namespace Features::MahjongGameSwapTile
