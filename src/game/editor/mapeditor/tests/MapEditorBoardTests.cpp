/*
 * Drives the map editor's board through its public commands, as clicks and keys would, and checks
 * the tiles, selection, layers, history and box contents that result. The fixture opens an empty
 * map before each test, so every test starts on a free 20 by 20 grid with one layer and a fresh
 * history. Tests place tiles by clicking cells and then compare plain lists of positions, in the
 * board's own order. The box tests build on the same fixture and keep pointers to box tiles,
 * because an open box hides the board's tiles from Tiles().
 */
#include "game/editor/mapeditor/MapEditorBoard.h"
#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Features::MapEditor;
using Features::MahjongGame::MahjongDomino;

constexpr Vector2Int One = MapEditorBoard::NormalTileSize;
constexpr Vector2Int Wide = MapEditorBoard::WideTileSize;

// The board is built with a small set of types and a local count function, so the results rest on
// the numbers here and not on the game's registered tiles.
class MapEditorBoardTest : public RuleTest {
protected:
    // OpenMap and not LoadAndShowMap, because only the first starts a history; that gives the undo
    // test an empty board to return to.
    MapEditorBoardTest() { m_Board.OpenMap(MahjongDominoMap{}); }

    std::vector<Vector2Int> Places() const
    {
        std::vector<Vector2Int> places;
        for (const auto& tile : m_Board.Tiles())
            places.push_back(tile->Position);
        return places;
    }

    // The order is that in which tiles entered the selection, and the tests compare it too.
    std::vector<Vector2Int> SelectedPlaces() const
    {
        std::vector<Vector2Int> places;
        for (const auto& tile : m_Board.Selected())
            places.push_back(tile->Position);
        return places;
    }

    // Clicks that the board refuses are silently skipped, so a list may mix good and bad cells and
    // the test then checks which ones arrived. Each placed tile becomes the selection.
    void Place(std::initializer_list<Vector2Int> cells, Vector2Int size = One)
    {
        for (const Vector2Int cell : cells)
            m_Board.OnButtonClick(cell, size);
    }

    // Set sizes by type: three Normal tiles clear together, four Hard ones. -1 marks a type that
    // isn't registered, as the board's constructor expects.
    static int Count(const std::string& type)
    {
        const OrderedMap<std::string, int> counts{{"None", 0}, {"Simple", 2}, {"Normal", 3}, {"Hard", 4}};
        const auto found = counts.find(type);
        return found == counts.end() ? -1 : found->second;
    }

    MapEditorBoard m_Board{{"None", "Simple", "Normal", "Hard"}, &MapEditorBoardTest::Count};
};

TEST_F(MapEditorBoardTest, TilesGoOnlyOntoFreeCellsInsideTheBorder)
{
    // With 20 columns and a border of 2, columns 0, 1, 18 and 19 are border and 2 to 17 are
    // usable; rows follow the same rule.
    EXPECT_TRUE(m_Board.IsBorder({1, 5}) && m_Board.IsBorder({18, 5}) && m_Board.IsBorder({5, 19}));
    EXPECT_FALSE(m_Board.IsBorder({2, 2}) || m_Board.IsBorder({17, 17}));
    // A tile at 16 covers 16 and 17, the last usable cells, while one at 17 would reach 18. {3, 3}
    // overlaps the tile at {2, 2}, and the last two reach outside the grid.
    Place({{2, 2}, {16, 16}, {17, 16}, {3, 3}, {-1, 4}, {19, 19}});
    EXPECT_EQ(Places(), (std::vector<Vector2Int>{{2, 2}, {16, 16}}));
    // A wide tile on the last usable column would cover the border.
    Place({{15, 8}}, Wide);
    // Four cells from column 14 end at 17, just inside the border.
    Place({{14, 8}}, Wide);
    ASSERT_EQ(m_Board.Tiles().size(), 3U);
    const auto& wide = *m_Board.Tiles().back();
    EXPECT_EQ(std::tuple(wide.Id, wide.Type, wide.Weight, wide.Position),
        std::tuple(-1, std::string("None"), 2, Vector2Int{14, 8}));
    EXPECT_EQ(m_Board.Tiles()[0]->Weight, 1);
    // The last placed is selected alone.
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{14, 8}}));
}

TEST_F(MapEditorBoardTest, ClicksSelectAloneAndControlClicksToggle)
{
    Place({{4, 4}, {8, 4}});
    const auto first = m_Board.Tiles()[0];
    m_Board.DominoLeftButtonClick(first);
    // The second click checks that, without MultiSelect, clicking a selected tile keeps it
    // selected instead of toggling it off.
    m_Board.DominoLeftButtonClick(first);
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{4, 4}}));
    m_Board.MultiSelect = true;
    m_Board.DominoLeftButtonClick(m_Board.Tiles()[1]);
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{4, 4}, {8, 4}}));
    // The tile fields show the tile just clicked, also one that a click took out of the selection.
    std::vector<Vector2Int> shown;
    // Subscribed only now, so the clicks above are not in the list and one entry is expected at
    // the end.
    m_Board.OnShowTile.Subscribe(this, [&](const DominoPtr& tile) { shown.push_back(tile->Position); });
    m_Board.DominoLeftButtonClick(first);
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{8, 4}}));
    m_Board.MoveLayerUp();
    m_Board.AddLayer();
    EXPECT_EQ(shown, (std::vector<Vector2Int>{{4, 4}})) << "Other changes leave a half-typed field alone";
}

TEST_F(MapEditorBoardTest, MovesDuplicatesAndMirrorsFollowTheirRules)
{
    Place({{4, 6}});
    // The copy goes to the side opposite the direction, one tile width away: from x = 4 with -1 to
    // 6. It becomes the selection, so the second call copies the copy, to 8.
    m_Board.DuplicateSelected({-1, 0});
    m_Board.DuplicateSelected({-1, 0});
    EXPECT_EQ(Places(), (std::vector<Vector2Int>{{4, 6}, {6, 6}, {8, 6}}));
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{8, 6}}));

    // Two neighbours move together towards each other's side; a move into the border is refused.
    m_Board.MultiSelect = true;
    m_Board.DominoLeftButtonClick(m_Board.Tiles()[1]);
    // The tile at 6 moves onto column 8, which its neighbour covered before the move; selected
    // tiles must not block each other.
    m_Board.MoveSelected({1, 0});
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{9, 6}, {7, 6}}));
    m_Board.MultiSelect = false;
    m_Board.DominoLeftButtonClick(m_Board.Tiles()[0]);
    // From x = 4 the first two moves reach 3 and 2. The third would put the tile on border column
    // 1, so it stays at 2.
    m_Board.MoveSelected({-1, 0});
    m_Board.MoveSelected({-1, 0});
    m_Board.MoveSelected({-1, 0});
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{2, 6}}));

    // Mirroring copies the left half to the right; x = 9 is not below 20 / 2 - 1.
    m_Board.SelectAllLayer();
    // A copy lands at 20 - 2 - x, the 2 being the tile's width: 2 goes to 16 and 7 to 11.
    // Afterwards the copies are selected, not their sources.
    m_Board.MirrorSelected({1, 0});
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{11, 6}, {16, 6}}));
}

TEST_F(MapEditorBoardTest, LayersInsertRemoveAndRenumber)
{
    m_Board.AddLayer();
    m_Board.AddLayer();
    EXPECT_EQ(m_Board.CurrentLayer(), 2);
    Place({{4, 4}});
    m_Board.OnLayerChanged(1);
    // The new layer goes in right above the current one, at index 2, and becomes current; the tile
    // that was on layer 2 is pushed up to 3.
    m_Board.InsertLayer();
    EXPECT_EQ(m_Board.LayerCount(), 4);
    EXPECT_EQ(m_Board.CurrentLayer(), 2);
    EXPECT_EQ(m_Board.Tiles()[0]->LayerId, 3);
    // A cell taken on another layer is free on this one.
    EXPECT_TRUE(m_Board.SpaceFreeToPlaceDomino({4, 4}, One));

    // Removing layer 2 closes the gap, so the tile drops from 3 to 2 and the layer below becomes
    // current.
    m_Board.RemoveLayer();
    EXPECT_EQ(m_Board.CurrentLayer(), 1);
    EXPECT_EQ(m_Board.Tiles()[0]->LayerId, 2);
    m_Board.OnLayerChanged(0);
    // There is no layer below 0, so the current layer stays 0 and now names the layer that was
    // above.
    m_Board.RemoveLayer();
    EXPECT_EQ(m_Board.CurrentLayer(), 0);
    EXPECT_EQ(m_Board.LayerCount(), 2);
    m_Board.ClearMap();
    EXPECT_EQ(m_Board.LayerCount(), 1);
    EXPECT_TRUE(m_Board.Tiles().empty());
}

TEST_F(MapEditorBoardTest, TheTextCountsTheTilesAndWarnsOfUnplayableLayouts)
{
    Place({{3, 3}, {5, 3}, {7, 3}, {9, 3}, {11, 3}, {13, 3}});
    m_Board.SelectAllLayer();
    ASSERT_TRUE(m_Board.ApplyDominoChanges("-1", "Normal", false));
    EXPECT_EQ(m_Board.InfoText(), "Total: 6\n1x1: 6\n2x1 : 0\nNone: 0\nSimple: 0\nNormal: 6\nHard: 0\n");
    // A seventh Normal tile leaves one over after two sets of three, which is enough for the
    // warning.
    Place({{3, 7}});
    m_Board.SelectAllLayer();
    m_Board.ApplyDominoChanges("-1", "Normal", false);
    EXPECT_TRUE(m_Board.InfoText().ends_with("\n<color=red>MAP IS NOT VALID!</color>"));

    struct Case {
        const char* Why;
        Vector2Int Position;
        Vector2Int Size;
        std::string Type;
        bool IsValid;
    };
    const Case cases[] = {
        {"a set of three", {3, 3}, One, "Normal", true},
        {"column 2 has no cell on the board screen", {2, 3}, One, "Normal", false},
        {"row 2 neither", {3, 2}, One, "Normal", false},
        {"the generator fills no wide place", {3, 3}, Wide, "None", false},
        {"an unknown type never fails", {3, 3}, One, "Gem", true},
    };
    for (const Case& c : cases) {
        MahjongDominoMap map;
        // Three tiles make one full Normal set, and steps of 3 rows keep tiles of height 2 apart.
        // So only the position, size or type of the case can decide the result.
        for (int i = 0; i < 3; ++i) {
            auto tile = std::make_shared<MahjongDomino>();
            tile->Id = -1;
            tile->Type = c.Type;
            tile->Size = c.Size;
            tile->Position = {c.Position.x, c.Position.y + 3 * i};
            map.Dominoes.push_back(tile);
        }
        m_Board.OpenMap(map);
        EXPECT_EQ(!Strings::Contains(m_Board.InfoText(), "NOT VALID"), c.IsValid) << c.Why;
    }

    // Two tiles of one layer with one top-left cell collide; on two layers they don't.
    Place({{5, 6}});
    // The last case left a tile at {3, 6}. The first move, to {4, 6}, overlaps its cells but has
    // another top-left cell, so it is no collision; the second lands exactly on {3, 6}. Moves are
    // not stopped by other tiles.
    m_Board.MoveSelected({-1, 0});
    EXPECT_FALSE(m_Board.IsDominoCollision());
    m_Board.MoveSelected({-1, 0});
    EXPECT_TRUE(m_Board.IsDominoCollision());
}

TEST_F(MapEditorBoardTest, UndoAndRedoWalkCopiesOfTheHistory)
{
    Place({{4, 4}});
    m_Board.SelectAllLayer();
    m_Board.ApplyDominoChanges("7", "Normal", true);
    EXPECT_EQ(m_Board.GetCurrentMap().Dominoes[0]->Type, "Normal");
    m_Board.ApplyDominoChanges("7", "Hard", false);
    m_Board.Undo();
    EXPECT_EQ(m_Board.Tiles()[0]->Type, "Normal");
    // The secret flag is an extension on the tile, not a plain field, so the history has to carry
    // it along with the type.
    EXPECT_TRUE(m_Board.Tiles()[0]->TryGetExtension<Features::MahjongGameSecretTile::SecretTileFeatureExtension>());
    m_Board.Redo();
    EXPECT_EQ(m_Board.Tiles()[0]->Type, "Hard");
    // Enough steps back to reach the empty map that the fixture opened.
    m_Board.Undo();
    m_Board.Undo();
    m_Board.Undo();
    m_Board.Undo();
    EXPECT_TRUE(m_Board.Tiles().empty());
    // A new edit drops what lay ahead.
    Place({{8, 8}});
    // Nothing lies ahead after the new tile, so redo must leave the board alone.
    m_Board.Redo();
    EXPECT_EQ(Places(), (std::vector<Vector2Int>{{8, 8}}));
    EXPECT_FALSE(m_Board.ApplyDominoChanges("x", "Hard", false));
    EXPECT_FALSE(m_Board.SetRows("many"));
    // Only the rows change; the 20 columns stay.
    EXPECT_TRUE(m_Board.SetRows("30"));
    EXPECT_EQ(m_Board.BorderSize(), (Vector2Int{20, 30}));
}

TEST_F(MapEditorBoardTest, AMapLoadsWithALayerForItsHighestTile)
{
    MahjongDominoMap map;
    auto tile = std::make_shared<MahjongDomino>();
    tile->Size = One;
    tile->Position = {4, 4};
    tile->LayerId = 3;
    tile->Type = "None";
    map.Dominoes.push_back(tile);
    m_Board.OpenMap(map);
    // Layers count from 0, so a tile on layer 3 needs four of them.
    EXPECT_EQ(m_Board.LayerCount(), 4);
    // The fixture had already opened a map; a count of 1 shows that opening another replaces the
    // history instead of adding to it.
    EXPECT_EQ(m_Board.HistoryCount(), 1);
    m_Board.OpenMap(std::nullopt);
    EXPECT_EQ(m_Board.LayerCount(), 1);
    EXPECT_EQ(m_Board.BorderSize(), (Vector2Int{0, 0}));
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

class MapEditorBoxTest : public MapEditorBoardTest {
protected:
    // MultiSelect goes off first so that the new tile is selected alone; otherwise the type would
    // also go to tiles selected earlier. The returned pointer lets a test read the stored contents
    // later.
    DominoPtr PlaceBox(Vector2Int cell)
    {
        m_Board.MultiSelect = false;
        m_Board.OnButtonClick(cell, One);
        m_Board.ApplyDominoChanges("12", "BoxTile", false);
        return m_Board.Selected().at(0);
    }
};

TEST_F(MapEditorBoxTest, ABoxStoresItsPlacesAndHiddenTilesOnlyWhenApplied)
{
    const DominoPtr box = PlaceBox({4, 4});
    EXPECT_EQ(box->Id, 0);
    const int history = m_Board.HistoryCount();
    ASSERT_TRUE(m_Board.OpenBox());
    EXPECT_EQ(m_Board.BoxDominoesCount(), std::nullopt);
    EXPECT_TRUE(m_Board.Tiles().empty());
    // The board's cells are free inside the box.
    Place({{4, 4}, {8, 8}});
    EXPECT_EQ(m_Board.HistoryCount(), history);
    // What would drop the hidden board is refused.
    m_Board.Undo();
    m_Board.ClearMap();
    m_Board.RemoveLayer();
    EXPECT_EQ(m_Board.Tiles().size(), 2U);
    // The number of hidden tiles is separate from the places drawn in the box: 3 tiles are stored
    // beside 2 positions.
    m_Board.ApplyBox("3");
    ASSERT_TRUE(box->BoxTileExtension);
    EXPECT_EQ(box->BoxTileExtension->Dominoes().size(), 3U);
    EXPECT_EQ(box->BoxTileExtension->Positions().size(), 2U);
    // Closed, the board takes its cells back.
    EXPECT_EQ(m_Board.Tiles().size(), 1U);
    EXPECT_FALSE(m_Board.SpaceFreeToPlaceDomino({4, 4}, One));

    // Cancelling after edits leaves the stored contents as they were.
    m_Board.DominoLeftButtonClick(box);
    // Opening needs exactly one selected box, which the plain click just before provides.
    ASSERT_TRUE(m_Board.OpenBox());
    EXPECT_EQ(m_Board.BoxDominoesCount(), 3);
    m_Board.SelectAllLayer();
    m_Board.MoveSelected({1, 0});
    m_Board.CancelBox();
    // The move put the edited tile at {5, 4}. The stored one still at {4, 4} shows that an open
    // box edits copies.
    EXPECT_EQ(box->BoxTileExtension->Positions()[0]->Position, (Vector2Int{4, 4}));
    // A text that is no integer stores no hidden tiles.
    m_Board.DominoLeftButtonClick(box);
    m_Board.OpenBox();
    m_Board.ApplyBox("some");
    EXPECT_TRUE(box->BoxTileExtension->Dominoes().empty());
}

TEST_F(MapEditorBoxTest, ALayerMadeInAnOpenBoxRaisesTheBoardBehindItAndRecordsNothing)
{
    m_Board.AddLayer();
    Place({{10, 10}});
    // Held here because Tiles() lists only the box's contents once the box is open.
    const DominoPtr upper = m_Board.Tiles()[0];
    m_Board.MoveLayerDown();
    const DominoPtr box = PlaceBox({4, 4});
    const int history = m_Board.HistoryCount();
    ASSERT_TRUE(m_Board.OpenBox());
    // The layer goes in above layer 0 for the hidden board too: the upper tile rises from 1 to 2
    // while the box stays on 0. Layers are shared by all levels, so cancelling the box does not
    // take it back.
    m_Board.InsertLayer();
    EXPECT_EQ(m_Board.HistoryCount(), history) << "The history holds boards, never a box's contents";
    EXPECT_EQ(upper->LayerId, 2);
    EXPECT_EQ(box->LayerId, 0);
    EXPECT_EQ(m_Board.LayerCount(), 3);
    m_Board.CancelBox();
    m_Board.SetDirty();
    EXPECT_EQ(m_Board.GetCurrentMap().Dominoes.size(), 2U);
}

TEST_F(MapEditorBoxTest, AnInnerBoxIsStoredWithItsContentsInTheOuterOne)
{
    const DominoPtr outer = PlaceBox({4, 4});
    m_Board.OpenBox();
    const DominoPtr inner = PlaceBox({8, 8});
    m_Board.OpenBox();
    Place({{10, 10}});
    // Applies to the innermost box and returns to the outer one's contents. The next call then
    // stores those, inner box included, so boxes must be applied from the inside out.
    m_Board.ApplyBox("2");
    EXPECT_TRUE(m_Board.IsBoxOpen());
    m_Board.ApplyBox("1");
    EXPECT_FALSE(m_Board.IsBoxOpen());
    ASSERT_EQ(outer->BoxTileExtension->Boxes().size(), 1U);
    const auto& stored = *outer->BoxTileExtension->Boxes()[0];
    EXPECT_EQ(stored.BoxTileExtension->Positions().size(), 1U);
    EXPECT_EQ(stored.BoxTileExtension->Dominoes().size(), 2U);
    // Once all boxes are closed no single box is selected, so there is nothing to open.
    EXPECT_FALSE(m_Board.OpenBox());
}

} // namespace
} // namespace Testing
