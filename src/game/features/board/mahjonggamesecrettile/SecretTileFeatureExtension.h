#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGameSecretTile {

/// Marks a tile whose face is hidden until it is picked.
struct SecretTileFeatureExtension final : MahjongGame::IMahjongDominoFeatureExtension {
    bool SecretRevealed = false;

    std::shared_ptr<IMahjongDominoFeatureExtension> Clone() const override
    {
        return std::make_shared<SecretTileFeatureExtension>(*this);
    }

    RECORD(SecretRevealed)
};

} // namespace Features::MahjongGameSecretTile
