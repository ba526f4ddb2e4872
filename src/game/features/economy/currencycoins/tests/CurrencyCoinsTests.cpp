/*
 * Checks the coin balance at its edges: charges at and above the balance, analytics reports,
 * amounts beyond the 64-bit range and the first grant. The first three tests use a ready economy,
 * while the last starts the service anew for each stored save.
 */
#include "game/features/economy/currencycoins/CurrencyCoinsUserModel.h"
#include "kestrel/template/rewardsservice/RewardsServiceInitCommand.h"
#include "support/EconomyTest.h"
#include "support/TestCoins.h"

namespace Testing {
namespace {

using CurrencyCoinsTest = EconomyTest;

// With 100 coins, a price of 101 is refused and reported, and a price of 100 leaves 0.
TEST_F(CurrencyCoinsTest, AChargeMayEmptyThePurseButNotOverdrawIt)
{
    std::string refused;
    Coins().OnCoinsNotEnough.Subscribe(this, [&](const std::string& reason, std::int64_t count, const Json&) {
        refused = Format("{0} {1}", reason, count);
    });
    Rewards().Collect("Test_reward", {{"Coins", 100}});

    EXPECT_FALSE(Coins().TryChargeCoins("Revive_used", 101));
    EXPECT_EQ(refused, "Revive_used 101");
    EXPECT_TRUE(Coins().TryChargeCoins("Revive_used", 100));
    EXPECT_EQ(Coins().CoinsAmount(), 0);
}

TEST_F(CurrencyCoinsTest, EachChangeIsReportedOnceUnderItsOwnReason)
{
    // A free charge succeeds without changing the balance, so it must send no report, nor lend its
    // reason to the gift that follows.
    EXPECT_TRUE(Coins().TryChargeCoins("Free_used", 0));
    Coins().AddCoins("Gift_reward", 5);

    const auto reports = m_Analytics.Events("balance_changed");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].at("model"), "CurrencyCoinsUserModel");
    EXPECT_EQ(reports[0].at("reason"), "Gift_reward");
    // The old value of 0 shows that the free charge left the balance alone.
    EXPECT_EQ(reports[0].at("diff"), R"({"Amount":{"new":5,"old":0}})");
}

TEST_F(CurrencyCoinsTest, ARewardThatWouldLeaveTheRangeIsCutAtItsEnd)
{
    m_Log.ExpectError("out of range");
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    // The cases share one balance, so their order matters: 500, then the maximum twice over, then
    // back to exactly 0, up to 300, and a loss of 100000 that stops at 0.
    const struct {
        std::int64_t Reward;
        std::int64_t Expected;
    } cases[] = {{500, 500}, {Largest, Largest}, {Largest, Largest}, {-Largest, 0}, {300, 300}, {-100000, 0}};
    for (const auto& [reward, expected] : cases) {
        Rewards().Collect("Level_reward", {{"Coins", reward}});
        EXPECT_EQ(Coins().CoinsAmount(), expected) << reward;
    }
    // A negative price must not work as a gift.
    EXPECT_FALSE(Coins().TryChargeCoins("Refill_used", -100));
    EXPECT_EQ(Coins().CoinsAmount(), 0);
}

using CoinsAtStartTest = FeatureTest;

TEST_F(CoinsAtStartTest, AStoredNegativeBalanceIsKeptAsZeroAndOnlyANewPlayerGetsTheStartingCoins)
{
    using Features::CurrencyCoins::CurrencyCoinsUserModel;
    // The smallest 64-bit value is not the -1 of a new player, so it is logged as an error and
    // becomes 0 rather than 300.
    m_Log.ExpectError("The stored Amount of CurrencyCoinsUserModel is negative (-9223372036854775808)");
    TestConfigService& config = m_Container.Create<TestConfigService>();
    m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(config);
    config.Set("CurrencyCoins", R"({"InitialAmount": 300})");

    // No save and a save without an Amount both count as a new player and get 300, while a stored
    // 120 is kept.
    for (const auto& [stored, expected] : std::vector<std::pair<std::string, std::int64_t>>{
             {"", 300}, {R"({"Amount":-9223372036854775808})", 0}, {R"({"Amount":120})", 120}, {"{}", 300}}) {
        if (!stored.empty())
            Store<CurrencyCoinsUserModel>(stored);
        // A fresh child container for each case builds new services, as a restart of the game
        // would, while the config comes from the parent.
        Container restart(&m_Container);
        Start<Kestrel::Template::Features::RewardsService::RewardsServiceInitCommand>(restart);
        EXPECT_EQ(BindCoins(restart).CoinsAmount(), expected) << stored;
        // Clears the save, or the next case could read this one's balance.
        Preferences::DeleteAll();
    }
}

} // namespace
} // namespace Testing
