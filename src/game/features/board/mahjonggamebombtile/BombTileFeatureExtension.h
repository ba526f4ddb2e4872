#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGameBombTile {

/// The countdown of a bomb tile, in seconds.
struct BombTileFeatureExtension final : MahjongGame::IMahjongDominoFeatureExtension {
    /// What the bomb was armed with. Once it is defused: -1 until its view has shown that, then 0.
    int Duration = 0;
    float TimeLeft = 0;
    int PulsatingTime = 0;
    bool BombDisarmed = false;

    std::shared_ptr<IMahjongDominoFeatureExtension> Clone() const override
    {
        return std::make_shared<BombTileFeatureExtension>(*this);
    }

    RECORD(Duration, TimeLeft, PulsatingTime, BombDisarmed)
};

} // namespace Features::MahjongGameBombTile
