/*
 * Tests the collection of rewards through small collectors that add to a counter or to the stored
 * preferences. The fixture registers one for Coins, so a test that wants another for that type has
 * to ask for the override. The cases cover pre-processing, failures, saving, the weighted draw and
 * the JSON forms.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "kestrel/template/rewardsservice/RewardsService.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

struct RewardsServiceTest : RuleTest {
    RewardsServiceTest() { m_Service.AddRewardCollector("Coins", m_Purse); }

    std::int64_t m_Coins = 0;
    // Declared before the service, which keeps a pointer to it, so it is destroyed after the
    // service.
    AmountCollector m_Purse{[this](const auto&, std::int64_t amount, const auto&) { m_Coins += amount; }};
    RewardsService m_Service{Logger()};
};

TEST_F(RewardsServiceTest, PreProcessorsChangeTheCallersRewardsInOrder)
{
    m_Service.AddRewardPreProcessor(this, [](const auto&, Reward& reward) { reward.Amount += 1; });
    m_Service.AddRewardPreProcessor(this, [](const auto&, Reward& reward) { reward.Amount *= 10; });

    const RewardsList rewards{{"Unknown", 1}, {"Coins", 5}};
    const auto result = m_Service.Collect("Test_reward", rewards);
    // Both ran in the order they were added: (5 + 1) * 10 = 60. The other order would give 51.
    EXPECT_EQ(m_Coins, 60);
    // The caller's list is const, yet its Coins entry now holds the changed amount; the type
    // without a collector keeps its 1.
    EXPECT_EQ(Serialize(rewards), R"([{"Type":"Unknown","Amount":1},{"Type":"Coins","Amount":60}])");
    EXPECT_FALSE(result.Information.at(0).Collectable);
    EXPECT_THAT(result.CollectedRewards, ::testing::ElementsAre(rewards[1]));

    // Takes away only the first of this owner's two, so the multiplication still applies below: 60
    // + 1 * 10 = 70.
    m_Service.RemoveRewardPreProcessor(this);
    m_Service.Collect("Test_reward", {{"Coins", 1}});
    EXPECT_EQ(m_Coins, 70);
}

TEST_F(RewardsServiceTest, AFailingCollectorDoesNotStopTheOthers)
{
    AmountCollector broken([](const auto&...) { throw Exception("boom"); });
    EXPECT_THROW(m_Service.AddRewardCollector("Coins", broken), ArgumentException);
    m_Service.AddRewardCollector("Lives", broken);
    std::size_t reported = 0;
    m_Service.OnRewardsCollected.Subscribe(this, [&](const auto&, const RewardsCollectionResult& result, const auto&) {
        reported = result.CollectedRewards.size();
    });

    m_Log.ExpectError("Exception occurred in Collect method for Lives: Exception: boom");
    m_Service.Collect("Test_reward", {{"Lives", 1}, {"Coins", 5}});
    EXPECT_EQ(m_Coins, 5);
    // The reward whose collector threw still counts among the collected ones.
    EXPECT_EQ(reported, 2U);
}

TEST_F(RewardsServiceTest, TheRewardsOfOneCollectionReachTheDiskInOneWrite)
{
    const Files::TemporaryFolder folder;
    OpenDevice({.DataDir = folder.Path()});
    // Each balance saves itself as it changes, as the game's do.
    const auto saving = [](std::string key) {
        // The key is copied into the returned lambda, which runs after the parameter is gone.
        return [key](const auto&, std::int64_t amount, const auto&) {
            Preferences::SetInt(key, Preferences::GetInt(key) + static_cast<int>(amount));
            Preferences::Save();
        };
    };
    AmountCollector coins(saving("coins"));
    AmountCollector undo(saving("undo"));
    m_Service.AddRewardCollector("Coins", coins, true);
    m_Service.AddRewardCollector("Undo", undo);
    int writes = 0;
    Preferences::Written().Subscribe(this, [&] { ++writes; });

    m_Service.Collect("Test_reward", {{"Coins", 5}, {"Undo", 2}});
    // Both collectors save, yet the collection writes once.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_EQ(Preferences::GetInt("undo"), 2);
}

// A pre-processor that fails ends the collection, as it ends the caller's flow; the coins already paid are not left
// waiting in memory for a save that a kill would forestall.
TEST_F(RewardsServiceTest, APreProcessorThatFailsLeavesWhatWasCollectedBeforeItOnTheDisk)
{
    const Files::TemporaryFolder folder;
    OpenDevice({.DataDir = folder.Path()});
    AmountCollector coins([](const auto&, std::int64_t amount, const auto&) {
        Preferences::SetInt("coins", Preferences::GetInt("coins") + static_cast<int>(amount));
        Preferences::Save();
    });
    m_Service.AddRewardCollector("Coins", coins, true);
    m_Service.AddRewardCollector("Lives", coins);
    m_Service.AddRewardPreProcessor(this, [](const auto&, const Reward& reward) {
        if (reward.Type == "Lives")
            throw Exception("boom");
    });
    bool isReported = false;
    m_Service.OnRewardsCollected.Subscribe(this, [&](const auto&...) { isReported = true; });

    // The 5 is paid, the pre-processor throws at Lives, and the 7 is never reached.
    EXPECT_THROW(m_Service.Collect("Test_reward", {{"Coins", 5}, {"Lives", 1}, {"Coins", 7}}), Exception);
    EXPECT_FALSE(isReported);
    // Opening the device again on the same folder makes the check read what was written and not
    // what was in memory.
    OpenDevice({.DataDir = folder.Path()});
    EXPECT_EQ(Preferences::GetInt("coins"), 5) << "as on the disk";
}

TEST_F(RewardsServiceTest, TheWeightedDrawIncludesBothEnds)
{
    EXPECT_FALSE(m_Service.CollectWeighted("Test_reward", {}));

    // Weights 0, 5 and 0 with both ends included leave six draws, 0 to 5. Only 0 selects the first
    // alternative, so 6000 rounds pay about 6000 / 6 = 1000. A single choice of the last one would
    // add a million and fail the check.
    const std::vector<RewardWeightConfig> alternatives{{0, {{"Coins", 1}}}, {5, {}}, {0, {{"Coins", 1'000'000}}}};
    for (int i = 0; i < 6000; ++i)
        m_Service.CollectWeighted("Test_reward", alternatives);
    EXPECT_NEAR(m_Coins, 1000, 100);
}

TEST(RewardJson, ReadsTheFullAndTheShortForms)
{
    // In the short form of a list item one property gives both type and amount, and a further one
    // is ignored.
    for (const char* text :
        {R"({"Coins":100,"Lives":1})", R"([{"Coins":100,"Ignored":2},{"type":"Lives","amount":1}])"})
        EXPECT_EQ(Serialize(Deserialize<RewardsList>(text)),
            R"([{"Type":"Coins","Amount":100},{"Type":"Lives","Amount":1}])");

    for (const char* text : {"null", "5", "[null]", "[{}]", R"([{"Type":"Coins"}])"})
        EXPECT_THROW(Deserialize<RewardsList>(text), JsonException) << text;
}

} // namespace
} // namespace Testing
