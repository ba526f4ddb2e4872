/*
 * Works the boxes on the board: it takes tiles and inner boxes out of a box's contents, and also
 * serves callers that remove tiles while they still wait inside. CollectBoxes returns its finds,
 * while CollectDominoes hands them back through the caller's list. ProcessBox reports through its
 * result whether the boxes need another pass.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggameboxtile/IBoxTileService.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"

namespace Features::MahjongGameBoxTile {

class BoxTileService final : public IBoxTileService, public Owner {
public:
    BoxTileService(MahjongGame::IMahjongService& mahjongService,
        MahjongMapGenerator::IMahjongMapGeneratorService& generator, Logger logger);

    void Init() override;
    void CollectAndDestroyAllDominoesInBox(const DominoPtr& box, const DominoList& tiles) override;

private:
    void ProcessBoxes();
    /// True when the boxes need another pass.
    bool ProcessBox(const DominoPtr& box);
    DominoList CollectBoxes(BoxTileExtension& contents) const;
    void CollectDominoes(BoxTileExtension& contents, DominoList& released) const;
    bool IsFree(const MahjongGame::MahjongDomino& place) const;
    bool IsAnyTileFree() const;

    // Both services are borrowed and must outlive this one.
    MahjongGame::IMahjongService& m_MahjongService;
    MahjongMapGenerator::IMahjongMapGeneratorService& m_MahjongMapGeneratorService;
    Logger m_Logger;
};

} // namespace Features::MahjongGameBoxTile
