/*
 * Starts the levels together with the features of special tiles and boosters, so that tests see
 * their rules act on one another. The constructor sets up the signal bus and the level before it
 * runs the features' init commands. A test then plays a list of tiles and picks them by position
 * through `At` and `Click`. `Generate` stands apart from the board: it hands a map straight to the
 * generator and returns the result.
 */
#include "support/SpecialTilesTest.h"

#include "engine/core/SignalBus.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestInitCommand.h"
#include "game/features/board/mahjonggamebombtile/BombTileInitCommand.h"
#include "game/features/board/mahjonggameboxtile/BoxTileInitCommand.h"
#include "game/features/board/mahjonggamesecrettile/SecretTilesInitCommand.h"
#include "game/features/board/mahjonggameswaptile/SwapTilesInitCommand.h"
#include "game/features/board/mahjonggametilecounting/MahjongGameTileCountingInitCommand.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/boosters/boostereightcell/BoosterEightCellInitCommand.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetInitCommand.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleInitCommand.h"
#include "game/features/boosters/boosterundo/BoosterUndoInitCommand.h"

namespace Testing {

using namespace Features;

SpecialTilesTest::SpecialTilesTest()
{
    // Bound only where it is missing, since a base class may have bound it already.
    if (!m_Container.HasBinding<SignalBus>())
        m_Container.Bind<SignalBus>().ToSelf();
    StartLevels(30);
    Start<MahjongGameBoxTile::BoxTileInitCommand, GoldDominoesChest::GoldDominoesChestInitCommand,
        BoosterMagnet::BoosterMagnetInitCommand, BoosterShuffle::BoosterShuffleInitCommand,
        MahjongGameBombTile::BombTileInitCommand, BoosterUndo::BoosterUndoInitCommand,
        MahjongGameSecretTile::SecretTilesInitCommand, MahjongGameTileCounting::MahjongGameTileCountingInitCommand,
        BoosterEightCell::BoosterEightCellInitCommand, MahjongGameSwapTile::SwapTilesInitCommand>();
}

DominoPtr SpecialTilesTest::At(int x, int y, int layer)
{
    for (const DominoPtr& tile : Board().Dominoes()) {
        // The layer has to match too, because tiles stacked on one another can share a position.
        if (tile->Position == Vector2Int{x, y} && tile->LayerId == layer)
            return tile;
    }
    return nullptr;
}

DominoPtr SpecialTilesTest::Click(int x, int y, int layer)
{
    const DominoPtr tile = At(x, y, layer);
    // An empty place and a refused click end in the same exception, so a test that goes on has
    // really picked the tile.
    if (!tile || !Board().Click(tile))
        throw InvalidOperationException(Format("Can't pick a tile at ({0}, {1}) on layer {2}", x, y, layer));
    return tile;
}

MahjongDominoMap SpecialTilesTest::Generate(
    DominoList tiles, MahjongMapGenerator::MahjongMapGeneratorRules rules, int seed)
{
    // The seed is passed explicitly and has a default, so a test that names none uses the same one
    // on every run.
    return Resolve<MahjongMapGenerator::IMahjongMapGeneratorService>().Generate(
        {.Map = MapOf(std::move(tiles)), .Rules = std::move(rules), .Seed = seed});
}

} // namespace Testing
