/*
 * Registers how bomb tiles shake and vibrate, and opens the bomb popup.
 */
#include "game/features/board/mahjonggamebombtile/BombTileSystem.h"

#include "game/features/board/mahjonggamebombtile/BombTileConstants.h"

namespace Features::MahjongGameBombTile {

void BombTileSystem::Init()
{
    using namespace MahjongGame::MahjongConstants;
    using namespace MahjongGameVibration;

    // One medium pulse serves both events, the click on a bomb and its firing, for all bomb types.
    const MahjongGameSingleVibrationProcessor pulse(MahjongGameVibrationsTypes::Medium);
    for (const char* type : BombTileConstants::BombTilesTypes) {
        m_GameSystem.RegisterHandAnimationForDominoType(type, Animations::HandAnimationSimpleShake);
        m_Vibrations.RegisterDominoClickProcessor(type, StandardTileSize, pulse);
        m_Vibrations.RegisterDominoesFireProcessor(type, StandardTileSize, pulse);
    }
}

void BombPopupSystem::ShowBombPopup()
{
    // Advertising is told before the popup opens, so it knows of the interruption by the time play
    // stops.
    m_Advertising.GameWillBeInterrupted();
    m_Popups.ShowPopup(BombPopupConstants::BombPopupAssetName, BombPopupConstants::BombPopupShowParams());
}

} // namespace Features::MahjongGameBombTile
