#pragma once

namespace Features::MahjongGameTileCounting {

/// The part of tile counting that the popups of a lost level ask.
class IMahjongGameTileCountingSystem {
public:
    virtual ~IMahjongGameTileCountingSystem() = default;
};

} // namespace Features::MahjongGameTileCounting
