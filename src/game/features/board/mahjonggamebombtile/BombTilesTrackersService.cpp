/*
 * Links the bombs' events to the board's trackers through two subscriptions made in Init.
 */
#include "game/features/board/mahjonggamebombtile/BombTilesTrackersService.h"

#include "game/features/board/mahjonggamebombtile/BombTileConstants.h"

namespace Features::MahjongGameBombTile::Analytics {

void BombTilesTrackersService::Init()
{
    using namespace BombTilesTrackersConstants;

    m_Trackers.SubLevelEndParametersCollected.Subscribe(
        this, [this](MahjongGameTrackers::MahjongGameTrackerSubLevelEndAction& report) {
            // Asked when the report is collected, so a bomb defused after its explosion no longer
            // changes the result.
            if (m_Bombs.HasExplodedBombs())
                report.SubLvlResult->Result = BombExplodedLevelResultCode;
        });
    m_Bombs.OnBombExploded.Subscribe(
        this, [this] { m_Trackers.CustomLevelInterruptionHappened(BombExplodedEventName); });
}

} // namespace Features::MahjongGameBombTile::Analytics
