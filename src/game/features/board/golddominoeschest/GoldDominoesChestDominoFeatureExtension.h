#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::GoldDominoesChest {

/// Marks a gold tile.
struct GoldDominoesChestDominoFeatureExtension final : MahjongGame::IMahjongDominoFeatureExtension {
    /// How many more taps the gold lasts; it may go below 0.
    int ProgressState = 0;
    /// The tile has been counted into the chest.
    bool Collected = false;

    bool Expired() const { return ProgressState < 1; }

    std::shared_ptr<IMahjongDominoFeatureExtension> Clone() const override
    {
        return std::make_shared<GoldDominoesChestDominoFeatureExtension>(*this);
    }

    RECORD(ProgressState, Collected, WriteOnly("Expired", Expired()))
};

} // namespace Features::GoldDominoesChest
