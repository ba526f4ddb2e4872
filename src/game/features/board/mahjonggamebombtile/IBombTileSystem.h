#pragma once

namespace Features::MahjongGameBombTile {

/// How bombs shake the hand and the device.
class IBombTileSystem {
public:
    virtual ~IBombTileSystem() = default;

    virtual void Init() = 0;
};

} // namespace Features::MahjongGameBombTile
