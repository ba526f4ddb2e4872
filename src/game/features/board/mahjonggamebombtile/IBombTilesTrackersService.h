#pragma once

namespace Features::MahjongGameBombTile::Analytics {

/// Reports bombs to the board's trackers.
class IBombTilesTrackersService {
public:
    virtual ~IBombTilesTrackersService() = default;

    virtual void Init() = 0;
};

} // namespace Features::MahjongGameBombTile::Analytics
