/*
 * Declares the service that decides which tiles are still secret and remembers those revealed. The
 * constructor only stores its references; Init makes the subscriptions that clicks, undo and map
 * loading depend on.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggamesecrettile/ISecretTilesService.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"

namespace Features::MahjongGameSecretTile {

class SecretTilesService final : public ISecretTilesService, public Owner {
public:
    SecretTilesService(MahjongGame::IMahjongService& mahjongService,
        MahjongMapGenerator::IMahjongMapGeneratorService& generator, BoosterUndo::IBoosterUndoService& undoService);

    void Init() override;
    bool IsSecretTile(const MahjongGame::MahjongDomino& tile) const override;
    void ForcedRevealTile(const MahjongGame::DominoPtr& tile) override { RevealSecretDomino(tile); }

private:
    void RevealSecretDomino(const MahjongGame::DominoPtr& tile);
    // Runs after an undo, which can bring a revealed tile back with its mark.
    void DiscardUndoSecretTilesState();

    MahjongGame::IMahjongService& m_MahjongService;
    MahjongMapGenerator::IMahjongMapGeneratorService& m_MahjongMapGeneratorService;
    BoosterUndo::IBoosterUndoService& m_BoosterUndoService;
    // Clones taken at the moment of reveal, for the current map only.
    MahjongGame::DominoList m_RevealedTiles;
};

} // namespace Features::MahjongGameSecretTile
