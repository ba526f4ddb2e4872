#pragma once

#include "game/features/board/mahjonggamebombtile/IBombTileService.h"
#include "game/features/board/mahjonggamebombtile/IBombTilesTrackersService.h"
#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"

namespace Features::MahjongGameBombTile::Analytics {

/// Reports explosions, and marks the reports of boards that end with an exploded bomb on them.
class BombTilesTrackersService final : public IBombTilesTrackersService, public Owner {
public:
    BombTilesTrackersService(MahjongGameTrackers::IMahjongGameTrackersService& trackers, IBombTileService& bombs)
        : m_Trackers(trackers), m_Bombs(bombs)
    {
    }

    void Init() override;

private:
    MahjongGameTrackers::IMahjongGameTrackersService& m_Trackers;
    IBombTileService& m_Bombs;
};

} // namespace Features::MahjongGameBombTile::Analytics
