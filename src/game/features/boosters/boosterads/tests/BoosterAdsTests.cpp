/*
 * Plays the chests through the real start-up command, with settings, advertisements and levels
 * supplied by the test fixture. Each test writes its own level table, starts a level, and then
 * calls the service as the button and the popup would. Together they cover the choice of the table
 * row, the counting and paying of picks, and the emergency reward.
 */
#include "game/features/boosters/boosterads/BoosterAdsInitCommand.h"
#include "game/features/boosters/boosterads/IBoosterAdsService.h"
#include "support/BoosterTest.h"

namespace Features::BoosterAds {
namespace {

using namespace Testing;

class AdChests : public BoosterTest {
protected:
    // Takes the level table as a JSON array and wraps it in common settings: chests from level 9
    // on, and levels past 100 repeating the last 20.
    void StartChests(int level, std::string levels)
    {
        m_Config.Set("BoosterAds",
            R"({"MinLevel": 8, "TotalLevelsCount": 100, "RepeatLast": 20, "EmergencyReward": {"Coins": 7}, "Levels": )"
                + levels + "}");
        StartLevels(level);
        Start<BoosterAdsInitCommand>();
        // The level is entered after the command has run, since the service only hears of level
        // starts once it is initialised.
        Enter(level);
    }

    void Enter(int level, int difficulty = 1)
    {
        // The number changes first, because the service reads it while handling the level start.
        Progress().ChangeLevel("test", level);
        PlayLevel({FlatMap("AAA")}, difficulty);
    }

    IBoosterAdsService& Chests() { return m_Container.Resolve<IBoosterAdsService>(); }
};

TEST_F(AdChests, TheRowFollowsTheFoldedLevelAndTheDifficulty)
{
    StartChests(10, R"([
        {"LevelFrom": 10, "Difficulties": [{"LevelDifficultyTypeFrom": 1, "CollectAllBtnChance": 0.1},
                                           {"LevelDifficultyTypeFrom": 3, "CollectAllBtnChance": 0.2}]},
        {"LevelFrom": 90, "Difficulties": [{"LevelDifficultyTypeFrom": 2, "CollectAllBtnChance": 0.3}]}])");

    // Level 101 folds to 81 and uses the first row, while 130 folds to 90 and uses the second.
    // Level 9 lies before every row. Level 90 with difficulty 1 finds its row but no difficulty in
    // it, so both give 0.
    const std::tuple<int, int, float> cases[] = {
        {89, 2, 0.1f}, {89, 5, 0.2f}, {90, 2, 0.3f}, {101, 2, 0.1f}, {130, 2, 0.3f}, {9, 1, 0.f}, {90, 1, 0.f}};
    for (const auto& [level, difficulty, chance] : cases) {
        Enter(level, difficulty);
        EXPECT_EQ(Chests().CollectAllChance(), chance) << level << " " << difficulty;
    }

    m_Config.Remove("BoosterAds");
    m_Config.Update();
    // Moved to without being started, so the saved level is still 90. The count therefore can't be
    // what refuses the pick; only the missing row can.
    Progress().ChangeLevel("test", 50);
    EXPECT_FALSE(Chests().IsUsedPerLvlAvailable());
}

TEST_F(AdChests, PicksArePaidAndCountedByLevelNumber)
{
    // LevelFrom is left out and defaults to 0, so this row serves every level.
    StartChests(30, R"([{"Difficulties": [{"AttemptsPerLevel": 2,
        "RewardsFirstChests": [{"Weight": 1, "Rewards": {"Coins": 100, "Undo": 1}}],
        "RewardsSecondChests": [{"Weight": 1, "Rewards": {"Coins": 10}}]}]}])");

    for (int pick = 0; pick < 2; ++pick) {
        Chests().UseAds();
        m_Ads.Finish();
        Chests().Collect(1);
        Chests().SaveUsed();
    }
    // Two picks of 100 coins each; the Undo listed behind the coins is not handed out.
    EXPECT_EQ(Coins().CoinsAmount(), 200);
    // Chest numbers end at 2.
    EXPECT_EQ(Chests().GetFirstChestReward(3), Reward());

    Chests().UseCollectAllAds();
    m_Ads.Finish();
    Chests().CollectAll(1);
    // Chests 0 and 2 add 10 coins each to the 200.
    EXPECT_EQ(Coins().CoinsAmount(), 220);
    EXPECT_THAT(m_Analytics.Last("balance_changed").at("extraParams"), testing::HasSubstr("ads_game_collect_all"));

    Enter(30);
    Chests().UseAds();
    // Still three advertisements, two for picks and one for the other chests: starting level 30
    // again did not renew its two picks.
    EXPECT_EQ(m_Ads.Shown.size(), 3);
    Enter(31);
    EXPECT_TRUE(Chests().IsUsedPerLvlAvailable());
    // Here the level is what refuses: 8 is not above the minimum of 8.
    Enter(8);
    Chests().UseAds();
    EXPECT_EQ(m_Ads.Shown.size(), 3);
}

TEST_F(AdChests, AChestWithNothingToDrawHoldsTheEmergencyReward)
{
    m_Log.ExpectError("Emergency reward is used");
    // Reaches the fallback in two ways: the first list is missing altogether, and the second can
    // be drawn from but holds an empty set.
    StartChests(
        30, R"([{"Difficulties": [{"AttemptsPerLevel": 1, "RewardsSecondChests": [{"Weight": 1, "Rewards": []}]}]}])");

    Chests().UseAds();
    m_Ads.Finish();
    EXPECT_EQ(Chests().GetFirstChestReward(0), (Reward{"Coins", 7}));
    EXPECT_EQ(Chests().GetSecondChestReward(2), (Reward{"Coins", 7}));
    // Three chests with two rewards each.
    EXPECT_EQ(m_Log.Count("Emergency reward is used"), 6);
}

} // namespace
} // namespace Features::BoosterAds
