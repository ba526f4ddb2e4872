/*
 * Checks the rule editor's arithmetic on small layouts whose results can be worked out by hand.
 * The cases cover sharing boxes between rows and gold, ordering and merging, reading numbers, and
 * nested boxes.
 */
#include "game/editor/mapsettings/MapSettingsRules.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Features::MapSettings;
using Features::MahjongGame::MahjongDomino;

TEST(MapSettingsRulesTest, RowsShowWhatStillFitsBesideTheOthersAndTheGold)
{
    // Forty free places and boxes for six; a "Normal" row of four sets may use the boxes, and two gold tiles.
    const TypeUse normal = TypeUse::Of(4, 3, true, 6);
    EXPECT_EQ(std::pair(normal.BoxUse, normal.GeneralUse), std::pair(6, 6));
    // The row's 6 box tiles and 2 gold tiles exceed the boxes by 2, so open places lose 6 + 2 and
    // 32 of 40 remain: 10 sets of 3, with 2 tiles over.
    const auto forNormal = AvailableFor(40, 6, {normal}, 2, 3, true);
    EXPECT_EQ(std::pair(forNormal.Sets, forNormal.TilesLeft), std::pair(10, 32));
    // The boxes are already full, so barring them leaves the same 32 tiles, now 16 sets of 2.
    const auto outOfBoxes = AvailableFor(40, 6, {normal}, 2, 2, false);
    EXPECT_EQ(std::pair(outOfBoxes.Sets, outOfBoxes.TilesLeft), std::pair(16, 32));
    EXPECT_EQ(AvailableFor(40, 6, {normal}, 2, 0, false).Sets, 0);
    // Huge numbers stay numbers.
    EXPECT_GT(TypeUse::Of(2'000'000'000, 4, false, 0).GeneralUse, 0);
}

TEST(MapSettingsRulesTest, RulesGoByPriorityAndGoldRowsMergeByLayer)
{
    OrderedMap<std::string, MahjongMapGeneratorRule> rules;
    rules.insert_or_assign("Simple", MahjongMapGeneratorRule{.CombinationCount = 1, .Priority = 1});
    rules.insert_or_assign("Normal", MahjongMapGeneratorRule{.CombinationCount = 1, .Priority = 3});
    rules.insert_or_assign("Hard", MahjongMapGeneratorRule{.CombinationCount = 1, .Priority = 1});
    std::vector<std::string> order;
    for (const auto& [type, rule] : ByPriority(rules))
        order.push_back(type);
    // "Simple" and "Hard" share priority 1, so they must keep the order in which they were
    // inserted.
    EXPECT_EQ(order, (std::vector<std::string>{"Normal", "Simple", "Hard"}));
    // Layer 2 comes twice, 3 + 4 = 7, and keeps its first position ahead of layer 5.
    EXPECT_EQ(MergeGoldRows({{2, 3}, {5, 1}, {2, 4}}), (OrderedMap<int, int>{{2, 7}, {5, 1}}));
    EXPECT_EQ(ReadWholeNumber("", -1), -1);
    EXPECT_EQ(ReadWholeNumber("-2", 0), -2);
    // The last text is all digits but too large for an int, so it must throw and not be cut down.
    for (const char* text : {"x", "1.5", "99999999999999"})
        EXPECT_THROW(ReadWholeNumber(text, 0), FormatException) << text;
}

TEST(MapSettingsRulesTest, BoxesInsideBoxesCountTowardsTheCapacity)
{
    const auto tile = [](Vector2Int size = {2, 2}) {
        auto made = std::make_shared<MahjongDomino>();
        // Marks the tile as unset, which FreePlaces requires.
        made->Id = -1;
        made->Size = size;
        return made;
    };
    auto inner = tile();
    inner->BoxTileExtension = std::make_shared<Features::MahjongGameBoxTile::BoxTileExtension>();
    inner->BoxTileExtension->SetDominoesCount(2);
    auto outer = tile();
    outer->BoxTileExtension = std::make_shared<Features::MahjongGameBoxTile::BoxTileExtension>();
    outer->BoxTileExtension->SetDominoesCount(3);
    outer->BoxTileExtension->Boxes().push_back(inner);
    const MahjongDominoMap map{.Size = {20, 20}, .Dominoes = {outer, tile(), tile({4, 2})}};
    // 3 tiles in the outer box plus 2 in the inner one.
    EXPECT_EQ(BoxCapacity(map), 5);
    // The outer box and the plain tile count; the inner box does not, as it is not in the map's
    // own list.
    EXPECT_EQ(FreePlaces(map), 2) << "A wide unset place is none that the generator fills";
}

} // namespace
} // namespace Testing
