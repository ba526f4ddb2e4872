/*
 * Uses the map bot and long runs of play to check the levels themselves. One part shows that a
 * bot's play leaves the player's coins, analytics and next game alone, and another plays a new
 * player through thirty levels by taps. The rest generates every variant of levels 1 to 100 and of
 * the challenge's days, checks each map's structure and faces, and then has the bot look for a
 * clean win. The bench is made before the first service is resolved, as these tests do not start
 * the game themselves.
 */
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeConstants.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "game/features/progress/levels/LevelServiceLoadMapsResult.h"
#include "support/BoardPlay.h"
#include "support/BotBench.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using namespace Features;
using namespace Features::MapBot;

using BotJourney = Journey;

TEST_F(BotJourney, OnlyTheDevelopmentBuildHasABot)
{
    Start();
    EXPECT_FALSE(Services().HasBinding<IMapBotService>());
}

TEST_F(BotJourney, APlayCostsNoCoinsAndLeavesThePlayersNextGameAlone)
{
    BotBench bench(*this);
    auto& bot = Resolve<IMapBotService>();
    const auto& coins = Resolve<CurrencyCoins::ICurrencyCoinsService>();
    const auto coinsBefore = coins.CoinsAmount();
    Resolve<BoosterEightCell::IBoosterEightCellService>().AddBooster("Test_reward", 2);

    // With no destinations the bot takes single tiles once its hand holds one, until only a booster is left.
    MapBotConfig config{.MapBotBoosterTypeWeights = {{MapBotBoosterType::Magnet, 1.f}}};
    // The magnet is the only booster with a weight, so it is the one the bot can turn to when
    // stuck.
    const auto result = bot.PassMap(HeapMap(150, 25), config);
    EXPECT_EQ(result.UsedBoostersByType.at(MapBotBoosterType::Magnet), 1);
    EXPECT_EQ(coins.CoinsAmount(), coinsBefore);
    EXPECT_EQ(Resolve<BoosterEightCell::IBoosterEightCellService>().EightCellCount(), 0);

    config.MapBotCombinationSelectWeights[MapBotConfig::MinPathHard] = 1000;
    // The play ends in an exception instead of a result. The trackers must not stay paused after
    // it, or the player's next game would go uncounted.
    EXPECT_THROW(bot.PassMap(FlatMap("AAA"), config), KeyNotFoundException);
    EXPECT_FALSE(Resolve<MahjongGameTrackers::IMahjongGameTrackersService>().Paused());
    EXPECT_TRUE(Analytics("sublevel_completed").empty());

    Tap("back");
    CloseDuePopups(*this);
    Tap("play");
    WinBoard(*this);
    // Exactly one event, from the board won by hand: the bot's plays sent none, and sending works
    // again after them.
    EXPECT_EQ(Analytics("sublevel_completed").size(), 1U);
}

using CurveJourney = Journey;

TEST_F(CurveJourney, ANewPlayerWinsThirtyLevelsByTaps)
{
    ShowsTutorials = true;
    Start();
    PlayThroughLevels(*this, 30);
    UntilBoardReady(*this);
    EXPECT_EQ(TextOf("levelTitle"), "Level 31");
}

/// The parameter is the first of ten levels.
class ShippedLevelsJourney : public Journey, public ::testing::WithParamInterface<int> {
protected:
    // Tiles of a key leave the board in sets, so their number must divide evenly: with sets of
    // three, six tiles pass and seven leave one over. A box is counted by the pieces inside it and
    // not as a tile of its own.
    void ExpectCompleteSets(const MahjongDominoMap& map)
    {
        OrderedMap<MahjongGame::DominoKeyStruct, int> counts;
        for (const auto& tile : map.Dominoes) {
            for (const auto& piece : tile->BoxTileExtension ? tile->BoxTileExtension->Dominoes() : DominoList{tile})
                ++counts[piece->Key()];
        }
        for (const auto& [key, count] : counts) {
            ASSERT_GE(key.Id, 0) << "An empty place";
            EXPECT_EQ(count % Resolve<MahjongGame::IMahjongService>().GetDominoTypeDestructionCount(key.Type), 0)
                << key.Type << " " << key.Id;
        }
    }

    static void ExpectATrueHeap(const MahjongDominoMap& map)
    {
        // A set keeps each layer once, so this counts the layers in use and not the height of the
        // topmost.
        std::set<int> layers;
        for (const auto& tile : map.Dominoes)
            layers.insert(tile->LayerId);
        EXPECT_THAT(layers.size(), ::testing::AllOf(::testing::Ge(2U), ::testing::Le(8U)));
    }

    // One clean win among the seeds is enough, and the search stops there. A board the bot cannot
    // win costs all the standard plays.
    static bool IsWon(const BotBench& bench, const BotBench::BoardConfig& board)
    {
        for (int seed = 1; seed <= BotBench::StandardPlays; ++seed) {
            if (bench.Play(board, seed).IsCleanWin())
                return true;
        }
        return false;
    }

    void ExpectAFaceForEachKey(const MahjongDominoMap& map)
    {
        auto& faces = Resolve<MahjongGame::IMahjongGameGraphicsFactory>();
        // Faces are dealt for a whole level, so they must be generated for this map before any
        // tile's face is asked for.
        faces.GenerateLevelGraphics({1, 0}, {{.Map = map}});
        std::map<int, MahjongGame::DominoKeyStruct> keysByFace;
        for (const auto& tile : map.Dominoes) {
            if (tile->Id != MahjongGame::MahjongConstants::GoldTileIndex)
                EXPECT_EQ(
                    keysByFace.try_emplace(faces.GetGraphicsId(*tile).value(), tile->Key()).first->second, tile->Key());
        }
    }
};

TEST_P(ShippedLevelsJourney, EveryVariantIsSoundAndTheBotWinsItWithoutABooster)
{
    const BotBench bench(*this);
    Await(Resolve<MahjongGame::IMahjongGameGraphicsProvider>().PreloadInternalGraphicsIfNeeded());
    for (int level = GetParam(); level < GetParam() + 10; ++level) {
        for (const auto& variant : bench.VariantsOf(level)) {
            SCOPED_TRACE(Format("{0}, seed {1}", variant.MapName, variant.Board.Seed));
            const auto map = bench.Generate(variant.Board);
            ValidateMap(map);
            ExpectCompleteSets(map);
            ExpectATrueHeap(map);
            ExpectAFaceForEachKey(map);
            EXPECT_TRUE(IsWon(bench, variant.Board));
        }
    }
}

// Gives the parameters 1, 11 and so on up to 91, as 101 is excluded. With ten levels to each,
// levels 1 to 100 are covered once, and a test's name ends in its first level.
INSTANTIATE_TEST_SUITE_P(From, ShippedLevelsJourney, ::testing::Range(1, 101, 10), ::testing::PrintToStringParamName());

// Shares the checks of the class but takes no parameter, so GetParam must not be called here.
TEST_F(ShippedLevelsJourney, EveryDayOfTheChallengesWeekIsSoundAndTheBotWinsIt)
{
    const BotBench bench(*this);
    Await(Resolve<MahjongGame::IMahjongGameGraphicsProvider>().PreloadInternalGraphicsIfNeeded());
    auto& files = Resolve<Features::DailyWeeklyChallenge::IDailyWeeklyChallengeLevelsLoadService>();
    for (int day = 1; day <= Features::DailyWeeklyChallenge::DailyWeeklyChallengeConstants::MaxDays; ++day) {
        // The day takes the place of the level number, and the variants come from the challenge's
        // own level files.
        const auto variants = bench.VariantsOf(day, &files);
        // Nine variants for each board: 18 for two boards, 27 for three.
        EXPECT_THAT(variants.size(), ::testing::AllOf(::testing::Ge(18U), ::testing::Le(27U))) << "two or three boards";
        for (const auto& variant : variants) {
            SCOPED_TRACE(Format("{0}, seed {1}", variant.MapName, variant.Board.Seed));
            const auto map = bench.Generate(variant.Board);
            ValidateMap(map);
            EXPECT_EQ(map.Size.x, Features::DailyWeeklyChallenge::DailyWeeklyChallengeConstants::MaxWidth);
            EXPECT_GT(map.Size.y, map.Size.x) << "taller than wide, and than the screen";
            ExpectCompleteSets(map);
            ExpectATrueHeap(map);
            ExpectAFaceForEachKey(map);
            EXPECT_TRUE(IsWon(bench, variant.Board));
        }
    }
}

} // namespace
} // namespace Testing
