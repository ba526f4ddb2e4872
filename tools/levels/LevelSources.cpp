/*
 * Turns text descriptions of boards into configurations that the map generator can fill.
 * ReadLevelSources parses the shapes and one curve into plain records, and BuildBoard makes a
 * board of one record. It heaps layers of free places over the shape's outline, joins some into
 * wide tiles, adds a row of boxes, and trims places until those not claimed by gold or special
 * sets divide by three. A free place is a tile of Type "None", the mark by which later steps find,
 * count and remove places. Positions are in cells, and a place covers two by two.
 */
#include "LevelSources.h"

#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace Testing::LevelMaker {
namespace {

using namespace Features::MahjongGame;
using namespace Features::MahjongMapGenerator;

/// The places of one layer by (row, column), so that they come in reading order.
using Layer = std::set<std::pair<int, int>>;

constexpr int DefaultCentre = MahjongDominoMap::DefaultSide / 2;
constexpr int MaxRows = 7;
constexpr int MaxLayers = 8;
constexpr int TilesInBox = 6;

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw IOException("Can't read " + file.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        if (!Strings::IsBlank(line) && !line.starts_with('#'))
            lines.push_back(line);
    }
    return lines;
}

DominoPtr Place(int x, int y, int layer)
{
    return std::make_shared<MahjongDomino>(MahjongDomino{.Id = MahjongDomino::PlaceholderId,
        .Type = "None",
        .Size = {2, 2},
        .Position = {x, y},
        .Weight = 1,
        .LayerId = layer});
}

// The left edge of the mirror image, hence the width in the sum: with the centre at 10, a tile at
// 4 that is 2 wide has its image at 20 - 4 - 2 = 14.
int MirroredColumn(const MahjongDomino& tile, int centre)
{
    return 2 * centre - tile.Position.x - tile.Size.x;
}

// A character is two cells wide, so a row of n characters starts n cells left of the centre,
// whatever the other rows' lengths. With the centre at 10, "##.##" puts places at columns 5, 7, 11
// and 13.
Layer Outline(const std::vector<std::string>& rows, int top, int centre)
{
    Layer layer;
    for (int y = 0; y < std::ssize(rows); ++y) {
        const int width = static_cast<int>(rows[y].size());
        for (int x = 0; x < width; ++x) {
            if (rows[y][x] == '#')
                layer.insert({top + 2 * y, centre - width + 2 * x});
        }
    }
    return layer;
}

/// A tile lies on every corner where at least three meet.
Layer RestingOn(const Layer& below)
{
    // Counts how many places below touch each corner. Places at (0, 0), (0, 2), (2, 0) and (2, 2)
    // all support (1, 1), which would hold a tile even with one of them gone. A single row gives a
    // corner two supports at most, so nothing rests on it.
    std::map<std::pair<int, int>, int> supports;
    for (const auto& [y, x] : below) {
        for (const auto& corner : {std::pair{y - 1, x - 1}, {y - 1, x + 1}, {y + 1, x - 1}, {y + 1, x + 1}})
            ++supports[corner];
    }
    Layer layer;
    for (const auto& [corner, count] : supports) {
        if (count >= 3)
            layer.insert(corner);
    }
    return layer;
}

/// Of all the heaps that taper from the outline, perhaps after repeating their lowest two layers, the one nearest in
/// size.
DominoList Heap(const Layer& outline, int tiles)
{
    DominoList best;
    for (int repeats = 0; repeats < MaxLayers / 2; ++repeats) {
        DominoList heap;
        Layer layer = outline;
        for (int index = 0; index < MaxLayers && !layer.empty(); ++index) {
            for (const auto& [y, x] : layer)
                heap.push_back(Place(x, y, index));
            // Every height from two layers up is a candidate, not only the full heap. On a tie the
            // earlier candidate stays. An outline that bears no second layer yields an empty list.
            if (index > 0 && (best.empty() || std::abs(std::ssize(heap) - tiles) < std::abs(std::ssize(best) - tiles)))
                best = heap;
            // With repeats at 2, layers 0, 2 and 4 are the outline, 1 and 3 rest on it, and from 5
            // on each layer rests on the one before.
            layer = index % 2 == 1 && index < 2 * repeats ? outline : RestingOn(layer);
        }
    }
    return best;
}

DominoList::iterator Find(DominoList& tiles, Vector2Int position, int layer)
{
    return std::ranges::find_if(tiles, [&](const DominoPtr& tile) {
        return tile->Position == position && tile->LayerId == layer && tile->Type == "None";
    });
}

/// Joins neighbouring places into wide tiles, a mirrored two in each layer from the top down. The generator fills only
/// square places, so these get their faces here; partners lie in different layers.
void AddWideTiles(DominoList& tiles, int pairs, int centre)
{
    int made = 0;
    for (int layer = tiles.back()->LayerId; layer >= 0 && made < pairs; --layer) {
        // Walks a copy, because the body erases from tiles. The copy may still hold places that
        // have been joined since; isPlace looks in the live list and so passes over them.
        for (const DominoPtr& left : DominoList(tiles)) {
            const auto [x, y] = left->Position;
            // The left edge of the mirrored wide tile. With the centre at 10 and x at 4 it is 12,
            // so the two cover 4 to 8 and 12 to 16. The test against x + 4 keeps them from
            // overlapping.
            const int mirrored = MirroredColumn(*left, centre) - 2;
            const auto isPlace = [&](int column) { return Find(tiles, {column, y}, layer) != tiles.end(); };
            if (left->LayerId != layer || mirrored < x + 4
                || !std::ranges::all_of(std::array{x, x + 2, mirrored, mirrored + 2}, isPlace))
                continue;
            // The left tile takes the face made and the right one the next, wrapping round, so
            // each face comes up exactly twice: three pairs give (0, 1), (1, 2) and (2, 0).
            for (const auto& [column, face] : {std::pair{x, made}, {mirrored, (made + 1) % pairs}}) {
                tiles.erase(Find(tiles, {column + 2, y}, layer));
                **Find(tiles, {column, y}, layer) = {.Id = face,
                    .Type = "Simple",
                    .Size = {4, 2},
                    .Position = {column, y},
                    .Weight = 2,
                    .LayerId = layer};
            }
            // A layer above the bottom takes one mirrored two; the bottom layer takes all that are
            // still to be made.
            if (++made == pairs || layer > 0)
                break;
        }
    }
    if (made < pairs)
        throw ArgumentException("The shape has no room for its wide tiles");
}

/// A box stands between the two places that it refills.
void AddBox(DominoList& tiles, int x, int y)
{
    const DominoList places{Place(x - 2, y, 0), Place(x + 2, y, 0)};
    const DominoPtr box = Place(x, y, 0);
    box->Id = 0;
    box->Type = "BoxTile";
    box->BoxTileExtension = std::make_shared<Features::MahjongGameBoxTile::BoxTileExtension>();
    box->BoxTileExtension->SetPositions(places);
    box->BoxTileExtension->SetDominoesCount(TilesInBox);
    // At the front, so that the top layer stays at the back, where TrimTop starts its search.
    tiles.insert(tiles.begin(), {places[0]->Clone(), box, places[1]->Clone()});
}

// Counts one for a free place, six for a box and nothing for a wide tile, which already has its
// face.
int CountPlaces(const DominoList& tiles)
{
    int places = 0;
    for (const auto& tile : tiles)
        places += tile->BoxTileExtension ? TilesInBox : tile->Type == "None";
    return places;
}

/// Takes off the last place and its mirror image. A place on the middle line has none, so when two places are too
/// many it takes the last pair instead: rows of a pair and a middle place would otherwise keep the remainder as it is,
/// and trim away whole layers.
void TrimTop(DominoList& tiles, int excess, int centre)
{
    const auto imageOf = [&](const MahjongDomino& tile) {
        return Find(tiles, {MirroredColumn(tile, centre), tile.Position.y}, tile.LayerId);
    };
    const auto isPlace = [](const DominoPtr& tile) { return tile->Type == "None"; };
    const auto isPaired = [&](const DominoPtr& tile) {
        return isPlace(tile) && MirroredColumn(*tile, centre) != tile->Position.x && imageOf(*tile) != tiles.end();
    };

    auto last = std::find_if(tiles.rbegin(), tiles.rend(), isPaired);
    // An excess of 1 may take two rounds: 40 places lose a mirrored two and leave 38, whose excess
    // of 2 takes another two, down to 36. A last place on the middle line leaves 39 at once.
    if (excess != 2 || last == tiles.rend())
        last = std::find_if(tiles.rbegin(), tiles.rend(), isPlace);
    // A copy of the pointer, since the erase invalidates last. The image is looked up after the
    // erase, so that a place on the middle line does not find itself.
    const DominoPtr taken = *last;
    std::erase(tiles, taken);
    if (const auto image = imageOf(*taken); image != tiles.end())
        tiles.erase(image);
}

int CentreOf(const BoardSource& source)
{
    return source.Columns ? *source.Columns / 2 : DefaultCentre;
}

DominoList BuildLayout(const BoardSource& source)
{
    const int boxes = source.Extras.GetOr("boxes");
    const int rows = static_cast<int>(source.Rows.size()) + (boxes > 0 ? 1 : 0);
    if (rows > MaxRows && (boxes > 0 || !source.Columns))
        throw ArgumentException("The shape has no room for a row of boxes");

    const int centre = CentreOf(source);
    const int top = source.Columns ? 0 : centre - rows;
    // A box accounts for eight tiles, six inside and the two places beside it: of 90 tiles with
    // two boxes, the heap aims at 74.
    DominoList tiles = Heap(Outline(source.Rows, top, centre), source.Tiles - boxes * (TilesInBox + 2));
    AddWideTiles(tiles, source.Extras.GetOr("wide"), centre);
    // With the centre at 10, one box stands at 9 and two stand at 5 and 13. Boxes come after the
    // wide tiles, which therefore can't swallow the places beside a box.
    for (int box = 0; box < boxes; ++box)
        AddBox(tiles, centre - 1 + 8 * box - 4 * (boxes - 1), top + 2 * rows - 2);
    return tiles;
}

} // namespace

std::vector<LevelSource> ReadLevelSources(
    const std::filesystem::path& folder, std::string_view curve, std::optional<int> boardColumns)
{
    OrderedMap<std::string, std::vector<std::string>> shapes;
    for (const auto& line : Lines(folder / "shapes.txt")) {
        const auto words = Words(line);
        shapes.Add(words.front(), {words.begin() + 1, words.end()});
    }

    const OrderedMap<std::string, int> classes{{"normal", 1}, {"hard", 2}, {"expert", 3}};
    std::vector<LevelSource> levels;
    for (const auto& line : Lines(folder / curve)) {
        const auto columns = Strings::Split(line, "|");
        const auto head = Words(columns.front());
        // A line such as "12 hard 65 | heart 90 pairs=2" gives level 12 of class 2 with a win rate
        // of 0.65 and one board of 90 tiles; each further | starts another board.
        LevelSource level{std::stoi(head.at(0)), classes.at(head.at(1)), std::stoi(head.at(2)) / 100.0};
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const auto words = Words(columns[column]);
            BoardSource board{words.at(0), shapes.at(words.at(0)), std::stoi(words.at(1)), {}, boardColumns};
            for (std::size_t i = 2; i < words.size(); ++i) {
                const auto extra = Strings::Split(words[i], "=");
                board.Extras.Add(extra.at(0), std::stoi(extra.at(1)));
            }
            level.Boards.push_back(std::move(board));
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

MahjongMapGeneratorConfig BuildBoard(const BoardSource& source)
{
    MahjongMapGeneratorConfig config{
        .GoldPlatesRule = MahjongMapGeneratorGoldPlatesRule(), .Rules = MahjongMapGeneratorRules()};
    const auto extra = [&](const char* name) { return source.Extras.GetOr(name); };

    int taken = extra("gold");
    const auto addSets = [&](const char* type, int sets, int setSize, int faces) {
        if (sets < 1)
            return;
        config.Rules->Rules[type] = {.CombinationCount = sets, .IsCanBeInBox = false};
        config.UniqIdsMapGenerator[type] = faces;
        taken += sets * setSize;
    };
    addSets("Simple", extra("pairs"), 2, (extra("pairs") + 1) / 2);
    addSets("Hard", extra("fours"), 4, (extra("fours") + 1) / 2);
    addSets("SwapTile", extra("swaps"), 2, 1);
    // The comparison gives 0 or 1 as the number of sets, so bombs=2 adds a blue and a yellow set
    // but no red one.
    addSets("BlueBombTile", extra("bombs") >= 1, 3, 1);
    addSets("YellowBombTile", extra("bombs") >= 2, 3, 1);
    addSets("RedBombTile", extra("bombs") >= 3, 3, 1);
    if (extra("gold") > 0)
        config.GoldPlatesRule->LayerCount[-1] = extra("gold");
    if (extra("secret") > 0)
        config.Rules->SecretTilesRule = {.Count = extra("secret")};

    auto& tiles = config.Map.Dominoes;
    tiles = BuildLayout(source);
    if (source.Columns) {
        config.Map.Size = {*source.Columns, 2 * static_cast<int>(source.Rows.size())};
        // A side of the main boards' length keeps a margin that the screen does not show.
        if (config.Map.Size.y == MahjongDominoMap::DefaultSide)
            throw ArgumentException("A shape of the challenge needs other than ten rows");
    }
    // Checked again after each trim, which takes one or two places and may pass a multiple of
    // three. The division below relies on it: 62 places with 8 taken leave 54, which makes 18
    // normal sets.
    while (const int excess = (CountPlaces(tiles) - taken) % 3)
        TrimTop(tiles, excess, CentreOf(source));
    config.Rules->Rules["Normal"] = {.CombinationCount = (CountPlaces(tiles) - taken) / 3};
    return config;
}

} // namespace Testing::LevelMaker
