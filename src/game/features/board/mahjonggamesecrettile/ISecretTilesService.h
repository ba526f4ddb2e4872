#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGameSecretTile {

/// A secret tile hides its face until it is picked. Not even an undo hides it again.
class ISecretTilesService {
public:
    virtual ~ISecretTilesService() = default;

    /// Once for each tile, after it has lost its mark.
    Event<MahjongGame::DominoPtr> OnSecretRevealed;

    virtual void Init() = 0;
    virtual bool IsSecretTile(const MahjongGame::MahjongDomino& tile) const = 0;
    /// Reveals the tile as a click would.
    virtual void ForcedRevealTile(const MahjongGame::DominoPtr& tile) = 0;
};

} // namespace Features::MahjongGameSecretTile
