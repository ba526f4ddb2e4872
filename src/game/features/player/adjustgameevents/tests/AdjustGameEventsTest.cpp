/*
 * Checks the pure mappings from level, price and pack id to event name. They need no services, so
 * each test walks a table or a few literals, with the edges of the ranges among them.
 */
#include "game/features/player/adjustgameevents/AdjustGameEvents.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Features::AdjustGameEvents;

TEST(AdjustGameEventsTest, OnlyExactLevelsAreMilestones)
{
    // The argument is the level just reached, so 36 means that level 35 is completed, and 35
    // itself gives nothing. 2101 and 5101 show that not every hundredth level counts.
    const std::pair<int, std::optional<std::string>> cases[] = {{4, "first_experience_point"}, {11, "activation_point"},
        {26, "threshold_point"}, {36, "lvl_35_completed"}, {1301, "lvl_1300_completed"}, {5001, "lvl_5000_completed"},
        {5, std::nullopt}, {35, std::nullopt}, {2101, std::nullopt}, {5101, std::nullopt}};
    for (const auto& [level, name] : cases)
        EXPECT_EQ(LevelMilestone(level), name) << level;
}

TEST(AdjustGameEventsTest, PricesFallInTheirSinglePrecisionBandsOrBetweenThem)
{
    // The float literals matter: the function takes a float, and edges compared in double
    // precision could shift.
    const std::pair<float, std::optional<std::string>> cases[] = {{4.98f, std::nullopt}, {4.99f, "purchase_USD_5_9"},
        {9.98f, "purchase_USD_5_9"}, {9.985f, std::nullopt}, {9.99f, "purchase_USD_10_14"}, {14.985f, std::nullopt},
        {14.99f, "purchase_USD_15_plus"}, {99.99f, "purchase_USD_15_plus"}};
    for (const auto& [price, name] : cases)
        EXPECT_EQ(PriceBand(price), name) << price;
    EXPECT_EQ(PackEvent("Pack2_usd_10_extra_0"), "purchase_MiddlePack_USD_10");
    EXPECT_EQ(PackEvent("coins_4"), std::nullopt);
}

} // namespace
} // namespace Testing
