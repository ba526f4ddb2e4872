/*
 * Wins levels on the fixture and checks the coins paid: which table row is chosen, what is
 * reported when there is nothing to pay, and what a multiplier adds.
 */
#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierInitCommand.h"
#include "game/features/levelend/levelrewards/LevelRewardsInitCommand.h"
#include "support/EconomyTest.h"

namespace Testing {
namespace {

using namespace Features;

class LevelRewardsTest : public EconomyTest {
protected:
    // Subscribes the service before a test wins its first level.
    LevelRewardsTest() { Start<LevelRewards::LevelRewardsInitCommand>(); }

    std::int64_t PaidFor(int level, int difficulty)
    {
        // Measuring the difference keeps each case independent of what earlier ones paid.
        const auto before = Coins().CoinsAmount();
        m_Levels.Level = level;
        m_Levels.Loaded.DifficultLevel = difficulty;
        WinLevel();
        return Coins().CoinsAmount() - before;
    }
};

TEST_F(LevelRewardsTest, TheRowFollowsTheLevelJustWonAndTheTailRepeats)
{
    m_Config.Set("LevelRewards", R"({"TotalLevelsCount": 100, "RepeatLast": 20, "Levels": [
        {"LevelFrom": 1, "Difficulties": [{"Rewards": [{"Rewards": {"Coins": 1}}]},
                                          {"LevelDifficultyTypeFrom": 2, "Rewards": [{"Rewards": {"Coins": 2}}]}]},
        {"LevelFrom": 82, "Difficulties": [{"Rewards": [{"Rewards": {"Coins": 3}}]}]}]})");

    // Level 81 is the last below the row from 82. Levels 101 and 141 fold to 81 and pay 1, while
    // 140 folds to 100 and pays 3.
    const int cases[][3] = {{81, 1, 1}, {81, 3, 2}, {82, 1, 3}, {101, 1, 1}, {140, 1, 3}, {141, 1, 1}};
    for (const auto& [level, difficulty, coins] : cases)
        EXPECT_EQ(PaidFor(level, difficulty), coins) << level;
}

TEST_F(LevelRewardsTest, AWinIsReportedEvenWithNothingToPay)
{
    int reports = 0;
    Rewards().OnRewardsCollected.Subscribe(this, [&] { ++reports; });
    m_Log.ExpectError("No rewards are configured");
    m_Log.ExpectError("Can't read \"LevelRewards\"");
    // The third table starts at level 5, so level 1 finds no row; the fourth has a row with an
    // empty reward list.
    for (const char* table : {"", "{", R"({"TotalLevelsCount": 9, "Levels": [{"LevelFrom": 5}]})",
             R"({"Levels": [{"Difficulties": [{"Rewards": []}]}]})"}) {
        m_Config.Set("LevelRewards", table);
        EXPECT_EQ(PaidFor(1, 1), 0);
    }
    // One report for each table, since the empty collection raises the event too.
    EXPECT_EQ(reports, 4);
}

TEST_F(LevelRewardsTest, AMultiplierPaysOnceOnTheLevelsCoinsUntilTheNextBoard)
{
    // The multiplier service takes the board in its constructor, so this binding must exist before
    // its command starts.
    m_Container.Bind<MahjongGame::IMahjongService>().To<MahjongGame::MahjongService>();
    Start<LevelRewardCoinsMultiplier::LevelRewardCoinsMultiplierInitCommand>();
    const auto multiply = [&] { Rewards().Collect("Ad_reward", {{"LevelRewardCoinsMultiplier", 3}}); };

    Rewards().Collect("GoldDominoesChest_reward", {{"Coins", 20}});
    Rewards().Collect("Level_reward", {{"Coins", 100}, {"Coins", 1}});
    multiply();
    multiply();
    // The balance receives all 121 coins, but only one of the two coin entries is counted: 20 +
    // 100 = 120, and factor 3 adds 240. The second multiplier adds nothing.
    EXPECT_EQ(Coins().CoinsAmount(), 121 + 240);

    Rewards().Collect("Level_reward", {{"Coins", 100}});
    // Loading a map clears the 100 coins just counted, so the multiplier pays nothing and the
    // balance is 361 + 100 = 461.
    m_Container.Resolve<MahjongGame::IMahjongService>().OnMapLoaded.SafeInvoke({}, {});
    multiply();
    EXPECT_EQ(Coins().CoinsAmount(), 461);
}

} // namespace
} // namespace Testing
