/*
 * Lets the bot play small hand-made maps on a real MahjongService and checks which tiles it
 * clicks, in what order, and what the result records. The fixture logs clicked tiles into m_Picks
 * through OnBeforeClick. Tests adjust the config and the priority types first and then call Play,
 * which clears the log and runs a fresh play on the same board. Two tests need no board: they
 * check how a stored config is merged and how the rules rank their lists.
 */
#include "game/editor/mapbot/MapBotPlay.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "support/RuleTest.h"
#include "support/TestBoards.h"

namespace Testing {
namespace {

using namespace Features::MahjongGame;
using namespace Features::MapBot;
using Status = MapBotResult::StatusType;

class MapBotTest : public RuleTest {
protected:
    MapBotTest()
    {
        m_Board.Init(MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
        m_Board.OnBeforeClick.Subscribe(this, [this](const DominoPtr& tile) { m_Picks.push_back(tile); });
        // Field gets no weight, so the choice between hand and field does not hang on chance.
        m_Config.MapBotCombinationDestinationWeights = {
            {MapBotCombinationDestinationType::Hand, 1.f}, {MapBotCombinationDestinationType::Field, 0.f}};
        // The whole weight lies on the first rank, so a rule's best list is the one selected and
        // the picks can be predicted.
        m_Config.CombinationSelectWeights = {1, 0};
    }

    MapBotResult Play(const MahjongDominoMap& map)
    {
        m_Picks.clear();
        // The booster callback does nothing, so a booster leaves the board as it was.
        return MapBotPlay(m_Board, m_Config, m_PriorityTypes, [](MapBotBoosterType, Random&) {}).Run(map);
    }

    MahjongService m_Board;
    MapBotConfig m_Config;
    std::vector<std::string> m_PriorityTypes;
    DominoList m_Picks;
};

TEST(MapBotConfig, StoredRulesAreLaidOverTheDefaults)
{
    const auto config = Deserialize<MapBotConfig>(
        R"({"BotWindowHeight":30,"Seed":4,"MapBotCombinationSelectWeights":{"MinAvLayerSimple":1}})")
                            .Clone();
    // Only MinAvLayerSimple was stored; the other three rules keep their defaults instead of
    // vanishing.
    EXPECT_EQ(Serialize(config.MapBotCombinationSelectWeights),
        R"({"MaxAvLayerSimple":0.4,"MaxAvLayerHard":0.3,"MinAvLayerHard":0.2,"MinAvLayerSimple":1.0})");
    EXPECT_EQ(config.Seed, 4);
    // The stored height is 30, yet 16 is expected here, while the seed comes through as stored.
    EXPECT_EQ(config.BotWindowHeight, 16);
}

TEST(MapBotRules, RankByMeasureAndByTypeName)
{
    using enum MapBotCombinationSelectRuleType;
    const auto list = [](int id, int size, int layer, const char* type) {
        return DominoList(size, Tile(id, 3, 3, layer, type));
    };
    // The expected ids follow the alphabetical order of the type names: the Simple rules take the
    // earlier name, the Hard rules the later one. At layer 5 that is Normal against Simple, at
    // layer 0 Hard against SwapTile.
    const std::vector lists{
        list(0, 2, 5, "Normal"), list(1, 2, 5, "Simple"), list(2, 3, 0, "Hard"), list(3, 4, 0, "SwapTile")};
    Random random(1);

    for (const auto& [rule, id] :
        {std::pair{MaxAvLayerSimple, 0}, {MaxAvLayerHard, 1}, {MinAvLayerSimple, 2}, {MinAvLayerHard, 3}})
        EXPECT_EQ(MapBotCombinationSelectRules::SelectFullCombination(rule, lists, random, {1, 0}).front()->Id, id)
            << EnumName(rule);
    // The first two rules compare length before name, so a list of two wins. The last two compare
    // the name first, so the longer lists 2 and 3 win.
    for (const auto& [rule, id] : {std::pair{MinPathSimple, 0}, {MinPathHard, 1}, {SimpleMinPath, 2}, {HardMinPath, 3}})
        EXPECT_EQ(MapBotCombinationSelectRules::SelectPartCombination(rule, lists, random, {1, 0}).front()->Id, id)
            << EnumName(rule);
    // A rule for part combinations is unknown to the selector of full ones, which must throw and
    // not fall back to another rule.
    EXPECT_THROW(
        MapBotCombinationSelectRules::SelectFullCombination(MinPathHard, lists, random, {}), KeyNotFoundException);
}

TEST_F(MapBotTest, DigsOutATileItCanSeeAndThenCompletesTheHand)
{
    // A B lies on half of the third A; the other Bs are hidden under the first two.
    m_Config.Debug = true;
    const auto result = Play(
        MapOf({Tile(1, 3, 3), Tile(1, 5, 3), Tile(0, 9, 3), Tile(0, 3, 3, 1), Tile(0, 5, 3, 1), Tile(1, 10, 3, 1)}));

    // Two free As, the B that covers the third A, then that A. This clears the As, leaves one B in
    // the hand and frees the other two.
    EXPECT_EQ(Letters(m_Picks), "AABABB");
    EXPECT_TRUE(result.IsCleanWin());
    EXPECT_EQ(Serialize(result.AdditiveDominoes), R"({"1":1,"0":1})");
    // Hand sizes, each counted with the tile just picked: 1, 2, 3, 4, then 2, 3 once the three As
    // are gone. So 2 and 3 occur twice.
    EXPECT_EQ(Serialize(result.HandsStatus), R"({"1":1,"2":2,"3":2,"4":1})");
    EXPECT_EQ(Letters(result.DebugHands.at(2)), "AAB");
    EXPECT_EQ(result.DebugSteps.at(2).Dominoes.size(), 3U);
}

TEST_F(MapBotTest, GoldAndPriorityTypesComeFirst)
{
    auto map = FlatMap("AAA");
    for (int i = 0; i < 3; ++i) {
        // The three gold tiles share one id and differ in place and ProgressState; two are
        // expected to count as collected and one as wasted.
        const auto gold = std::make_shared<Features::GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>();
        gold->ProgressState = i;
        map.Dominoes.push_back(Tile(99, 3 + 2 * i, 7));
        map.Dominoes.back()->FeatureExtensions = {gold};
    }
    map.Dominoes.insert(map.Dominoes.end(), {Tile(1, 3, 9, 0, "Simple"), Tile(1, 5, 9, 0, "Simple")});
    m_Config.GoldDominoesPriority = true;
    m_PriorityTypes = {"Hard", "Simple"};

    const auto result = Play(map);
    EXPECT_EQ(m_Picks.at(0)->Id, 99);
    // The first three picks are the gold tiles. The Bs follow although there are only two of them,
    // because their type is in the priority list and that of the As is not.
    EXPECT_EQ(Letters({m_Picks.begin() + 3, m_Picks.end()}), "BBAAA");
    EXPECT_EQ(result.GoldDominoesCollected, 2);
    EXPECT_EQ(result.GoldDominoesWasted, 1);
    EXPECT_EQ(result.Events.front().CurrentGoldDominoesExpiredCount, 1);
}

TEST_F(MapBotTest, ItSeesOnlyTheRowsOfItsWindow)
{
    // The As lie a layer higher, so this rule takes them first whenever the bot can see them.
    m_Config.MapBotCombinationSelectWeights = {{MapBotConfig::MaxAvLayerSimple, 1.f}};
    const auto map =
        MapOf({Tile(0, 3, 3, 1), Tile(0, 5, 3, 1), Tile(0, 7, 3, 1), Tile(1, 3, 9), Tile(1, 5, 9), Tile(1, 7, 9)});

    // The lowest row is 9. A height of 6 reaches up to row 3, where the As lie; a height of 5 ends
    // at row 4 and hides them until the Bs are gone.
    for (const auto& [height, picks] : {std::pair{6, "AAABBB"}, {5, "BBBAAA"}}) {
        m_Config.BotWindowHeight = height;
        Play(map);
        EXPECT_EQ(Letters(m_Picks), picks) << height;
    }
}

TEST_F(MapBotTest, AnUrgentGroupLosesATileForEachUnitOfWeightTooMany)
{
    const auto map = FlatMap("AAA");
    for (const auto& tile : map.Dominoes)
        tile->Weight = 3;
    m_PriorityTypes = {"Normal"};

    // Nine against seven leaves one tile. The second comes as a list of its own, to fill the hand.
    EXPECT_EQ(Serialize(Play(map).AdditiveDominoes), R"({"0":2})");
}

TEST_F(MapBotTest, AStuckBotFillsItsHandAndEndsAfterOneBooster)
{
    // Nine different letters hold no set, so picks only fill the hand, and the booster that does
    // nothing leaves the bot just as stuck.
    const auto result = Play(FlatMap("ABCDEFGHI"));
    EXPECT_EQ(m_Picks.size(), 6U);
    EXPECT_EQ(m_Picks.front()->Position.y, 5) << "The lowest row comes first";
    EXPECT_EQ(result.Status, Status::Failed);
    // An assertion and not an expectation, as the lines below index into the events.
    ASSERT_EQ(result.Events.size(), 3U);
    EXPECT_TRUE(result.Events[0].UsedBoosterTypes.empty());
    EXPECT_THAT(result.Events[1].UsedBoosterTypes, ::testing::ElementsAre(MapBotBoosterType::Shuffle));
}

TEST_F(MapBotTest, APlayThatCannotGoOnEnds)
{
    m_Board.RegisterDominoType({"BoxTile", 1});
    EXPECT_EQ(Play(MapOf({Tile(0, 3, 3, 0, "BoxTile")})).Status, Status::Failed);

    const auto tooHeavy = FlatMap("A");
    // One more than the hand of seven can hold, so the only tile can never be picked.
    tooHeavy.Dominoes[0]->Weight = 8;
    EXPECT_EQ(Play(tooHeavy).Events.at(1).Name, "completed") << "Only a heavy hand calls for a booster";

    // This subscription lasts as long as the fixture and makes the board busy on each later load,
    // so this case has to come last.
    m_Board.OnMapLoaded.Subscribe(this, [this] { m_Board.SetIsBusy(true); });
    EXPECT_EQ(Play(FlatMap("AAA")).Status, Status::Failed);
}

TEST_F(MapBotTest, TheSameSeedGivesTheSamePlay)
{
    const auto picksWith = [this](int seed) {
        m_Config.Seed = seed;
        Play(HeapMap(90, 6));
        return Serialize(m_Picks);
    };
    EXPECT_EQ(picksWith(5), picksWith(5));
    // Without a second seed the test would also pass if the seed were ignored.
    EXPECT_NE(picksWith(5), picksWith(6));
}

} // namespace
} // namespace Testing
