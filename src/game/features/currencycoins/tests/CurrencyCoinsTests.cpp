/*
 * Tests the limits of a charge and the reporting of balance changes.
 */
#include "support/EconomyTest.h"

namespace Testing {
namespace {

using CurrencyCoinsTest = EconomyTest;

TEST_F(CurrencyCoinsTest, AChargeMayEmptyThePurseButNotOverdrawIt)
{
    std::string refused;
    Coins().OnCoinsNotEnough.Subscribe(this, [&](const std::string& reason, std::int64_t count, const Json&) {
        refused = Format("{0} {1}", reason, count);
    });
    // Goes through the rewards system, so it also relies on the service being registered as the
    // collector for "Coins".
    Rewards().Collect("Test_reward", {{"Coins", 100}});

    EXPECT_FALSE(Coins().TryChargeCoins("Revive_used", 101));
    EXPECT_EQ(refused, "Revive_used 101");
    EXPECT_TRUE(Coins().TryChargeCoins("Revive_used", 100));
    EXPECT_EQ(Coins().CoinsAmount(), 0);
}

TEST_F(CurrencyCoinsTest, EachChangeIsReportedOnceUnderItsOwnReason)
{
    // A free charge succeeds but must leave no report waiting, or the gift of 5 would be reported
    // under "Free_used".
    EXPECT_TRUE(Coins().TryChargeCoins("Free_used", 0));
    Coins().AddCoins("Gift_reward", 5);

    const auto reports = m_Analytics.Events("balance_changed");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].at("model"), "CurrencyCoinsUserModel");
    EXPECT_EQ(reports[0].at("reason"), "Gift_reward");
    EXPECT_EQ(reports[0].at("diff"), R"({"Amount":{"new":5,"old":0}})");
}

} // namespace
} // namespace Testing
