/*
 * Builds single special tiles for hand-made test boards. The functions start from `Tile` and set
 * what marks the kind: a type name, an extension of the feature, or both.
 */
#include "support/SpecialTiles.h"

#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggamebombtile/BombTileFeatureExtension.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"

namespace Testing {

using namespace Features;

DominoPtr BoxTile(int x, int y, int layer, const DominoList& places, std::string_view queue)
{
    const DominoPtr box = Tile(0, x, y, layer, "BoxTile");
    box->BoxTileExtension = std::make_shared<MahjongGameBoxTile::BoxTileExtension>();
    box->BoxTileExtension->SetPositions(places);
    // The queue "ACA" becomes tiles with the ids 0, 2 and 0, in that order. Letters count from the
    // capital 'A'; a small 'a' would give 32. Queued tiles lie on no place of the board, so all
    // get (0, 0).
    for (const char letter : queue)
        box->BoxTileExtension->Dominoes().push_back(Tile(letter - 'A', 0, 0));
    return box;
}

DominoPtr SecretTile(int id, int x, int y, int layer)
{
    const DominoPtr tile = Tile(id, x, y, layer);
    tile->FeatureExtensions.push_back(std::make_shared<MahjongGameSecretTile::SecretTileFeatureExtension>());
    return tile;
}

DominoPtr SwapTile(int x, int y, int layer)
{
    return Tile(0, x, y, layer, "SwapTile");
}

DominoPtr GoldTile(int x, int y, int layer)
{
    // The id is fixed by the game's constant, which is why the caller can't choose one.
    const DominoPtr tile = Tile(MahjongGame::MahjongConstants::GoldTileIndex, x, y, layer);
    tile->FeatureExtensions.push_back(std::make_shared<GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>());
    return tile;
}

DominoPtr BombTile(int seconds, int x, int y, int layer, std::string type)
{
    const auto bomb = std::make_shared<MahjongGameBombTile::BombTileFeatureExtension>();
    bomb->Duration = seconds;
    // Starts with its full time: 30 seconds give a duration of 30 and 30.0 left.
    bomb->TimeLeft = static_cast<float>(seconds);
    bomb->PulsatingTime = 5;

    const DominoPtr tile = Tile(0, x, y, layer, std::move(type));
    tile->FeatureExtensions.push_back(bomb);
    return tile;
}

} // namespace Testing
