/*
 * Lays out tiles that are two cells wide and high, so neighbours stand two positions apart.
 * FlatMap and HeapMap work out ids and places, make each tile with Tile and wrap the list with
 * MapOf. Letters turns ids back into the text FlatMap takes.
 */
#include "support/TestBoards.h"

#include "engine/core/Random.h"

namespace Testing {
namespace {

constexpr int FirstCell = 3;
constexpr int TilesPerRow = 7;

} // namespace

DominoPtr Tile(int id, int x, int y, int layer, std::string type)
{
    using Features::MahjongGame::MahjongDomino;
    return std::make_shared<MahjongDomino>(MahjongDomino{
        .Id = id, .Type = std::move(type), .Size = {2, 2}, .Position = {x, y}, .Weight = 1, .LayerId = layer});
}

MahjongDominoMap MapOf(DominoList tiles)
{
    return {.Dominoes = std::move(tiles)};
}

MahjongDominoMap FlatMap(std::string_view letters)
{
    DominoList tiles;
    for (int index = 0; const char letter : letters) {
        // Index 8 is the second tile of the second row: 8 % 7 * 2 and 8 / 7 * 2 are both 2, which
        // gives position 5, 5.
        tiles.push_back(Tile(letter - 'A', FirstCell + index % TilesPerRow * 2, FirstCell + index / TilesPerRow * 2));
        ++index;
    }
    return MapOf(std::move(tiles));
}

MahjongDominoMap HeapMap(int tiles, int faces, int seed)
{
    Random random(seed);
    std::vector<int> ids;
    // Ids come in threes: with two faces, indexes 0 to 2 give id 0, 3 to 5 give 1 and 6 to 8 give
    // 0 again. Inserting each at a random place mixes them. `faces` must not be 0, and a count
    // that is no multiple of 3 leaves the last set short.
    for (int index = 0; index < tiles; ++index)
        ids.insert(ids.begin() + random.Next(index + 1), index / 3 % faces);

    DominoList heap;
    for (int layer = 0; !ids.empty(); ++layer) {
        // Odd layers start one cell further in and hold 6 x 6 tiles instead of 7 x 7, so each of
        // their tiles rests on the corners of four below.
        const int inset = layer % 2;
        const int side = TilesPerRow - inset;
        for (int place = 0; place < side * side && !ids.empty(); ++place) {
            heap.push_back(
                Tile(ids.back(), FirstCell + inset + place % side * 2, FirstCell + inset + place / side * 2, layer));
            ids.pop_back();
        }
    }
    return MapOf(std::move(heap));
}

std::string Letters(const DominoList& tiles)
{
    std::string letters;
    for (const DominoPtr& tile : tiles)
        letters += static_cast<char>('A' + tile->Id);
    return letters;
}

} // namespace Testing
