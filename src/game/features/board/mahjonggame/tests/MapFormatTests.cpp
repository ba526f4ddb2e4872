/*
 * The JSON form of a map is read, written, cloned and validated here. Most tests compare text, so
 * the order of members and the absence of spaces count as part of the format. ReadTile narrows the
 * input to a few members of one tile, which lets a test show how a single value is taken, dropped
 * or refused.
 */
#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "support/TestBoards.h"

#include <gtest/gtest.h>

namespace Features::MahjongGame {
namespace {

using namespace Testing;
using Gold = GoldDominoesChest::GoldDominoesChestDominoFeatureExtension;

// One box holding one tile, with extensions on both, so that a round trip passes through each
// level of nesting. The inner type is null and must come back as null.
constexpr char FullMap[] =
    R"({"Size":{"x":12,"y":10},"Dominoes":[{"Id":7,"Unlocked":true,"Type":"BoxTile","Size":{"x":2,"y":2},)"
    R"("Position":{"x":4,"y":6},"Weight":100,"LayerId":1,"Collected":false,"BoxTileExtension":{"m_Positions":[],)"
    R"("m_Boxes":[],"m_Dominoes":[{"Id":99,"Unlocked":false,"Type":null,"Size":{"x":2,"y":2},"Position":{"x":0,"y":0},)"
    R"("Weight":1,"LayerId":0,"Collected":false,"BoxTileExtension":null,"FeatureExtensions":[)"
    R"({"$type":"GoldDominoesChestDominoFeatureExtension","ProgressState":4,"Collected":true,"Expired":false}]}]},)"
    R"("FeatureExtensions":[{"$type":"SecretTileFeatureExtension","SecretRevealed":true},)"
    R"({"$type":"BombTileFeatureExtension","Duration":30,"TimeLeft":2.5,"PulsatingTime":5,"BombDisarmed":true}]}]})";

DominoPtr ReadTile(const std::string& members)
{
    // The text opens a map and a tile that the last piece closes, so the members must be given
    // without outer braces.
    return Deserialize<MahjongDominoMap>(R"({"Dominoes":[{)" + members + "}]}").Dominoes.at(0);
}

TEST(MapFormat, AMapIsWrittenExactlyAsItWasRead)
{
    EXPECT_EQ(Serialize(Deserialize<MahjongDominoMap>(FullMap)), FullMap);
    EXPECT_EQ(Serialize(Deserialize<MahjongDominoMap>("{}")), R"({"Size":{"x":20,"y":20},"Dominoes":[]})");
}

TEST(MapFormat, ACloneSharesNothing)
{
    const auto map = Deserialize<MahjongDominoMap>(FullMap);
    const auto clone = map.Clone();
    EXPECT_EQ(Serialize(clone), FullMap);

    // The change reaches a position, a tile taken out of the box and that tile's extension. If the
    // clone shared any of them, the text of the source map would change too.
    clone.Dominoes[0]->Position = {};
    clone.Dominoes[0]->BoxTileExtension->TryDequeueDomino()->TryGetExtension<Gold>()->ProgressState = 0;
    EXPECT_EQ(Serialize(map), FullMap);
}

TEST(MapFormat, TypesAreReadByNameOrIndex)
{
    // A number is an index into the list of types, an empty text means None, and null gives an
    // empty type.
    const std::pair<std::string, std::string> cases[] = {{"2", "Normal"}, {"6", "RedBombTile"}, {"8", "BlueBombTile"},
        {R"("")", "None"}, {R"("Hard")", "Hard"}, {"null", ""}};
    for (const auto& [json, type] : cases)
        EXPECT_EQ(ReadTile(R"("Type":)" + json)->Type, type);
}

TEST(MapFormat, ExtensionsWithoutAClassAreDropped)
{
    // An entry that is null or has no $type is passed over, while a $type that is not known fails
    // the whole read, as the next test shows.
    EXPECT_TRUE(ReadTile(R"("FeatureExtensions":[null,{"SecretRevealed":true}])")->FeatureExtensions.empty());
    EXPECT_TRUE(ReadTile(R"("FeatureExtensions":null)")->FeatureExtensions.empty());
}

TEST(MapFormat, DamagedTilesFailTheRead)
{
    for (const char* members : {R"("Type":9)", R"("Type":-1)", R"("FeatureExtensions":[{"$type":"Nothing"}])",
             R"("BoxTileExtension":{"m_Dominoes":[null]})"})
        EXPECT_THROW(ReadTile(members), Exception) << members;
}

TEST(MapFormat, APlayableMapHasTilesAndEachCanBeSeenAndPicked)
{
    // In a map of 20 by 20, row 16 and column 3 are accepted, but row 17 and column 2 are not. A
    // map of 10 by 8 accepts column 0 and row 6, so the limits depend on the size of the map.
    EXPECT_NO_THROW(ValidateMap(MapOf({Tile(0, 3, 16)})));
    EXPECT_NO_THROW(ValidateMap({{10, 8}, {Tile(0, 0, 6)}}));
    const DominoPtr heavy = Tile(0, 3, 3);
    // More than the seven places of a hand, so this tile could not be picked.
    heavy->Weight = 9;
    for (const auto& map : {MapOf({}), MapOf({Tile(0, 2, 3)}), MapOf({Tile(0, 3, 17)}),
             MapOf({Tile(-1, 3, 3, 0, "None")}), MapOf({heavy})})
        EXPECT_THROW(ValidateMap(map), InvalidMapException);
}

} // namespace
} // namespace Features::MahjongGame
