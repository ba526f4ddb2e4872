#include "kestrel/template/rewardsservice/views/RewardViews.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(RewardViews, TheLookUpPrefersTheVariantThenTheReward)
{
    RewardsSystemResources table;
    EXPECT_EQ(table.GetResource("B"), "");
    table.RegisterResource("A", "replaced");
    table.RegisterResource("A", "KA");
    table.RegisterResource("A", "KAP", "P");
    table.RegisterResource("C", "KCP", "P");
    table.RegisterDefault("D0");
    table.RegisterDefault("D1", "Q");

    const char* cases[][3] = {
        {"A", "P", "KAP"}, {"A", "Q", "D1"}, {"A", "R", "KA"}, {"B", "", "D0"}, {"B", "R", "D0"}, {"C", "", "D0"}};
    for (const auto& [reward, variant, key] : cases)
        EXPECT_EQ(table.GetResource(reward, variant), key) << reward << " " << variant;
}

TEST(RewardViews, DurationsRoundToHoursOrMinutes)
{
    const std::pair<int, const char*> cases[] = {
        {0, "1m"}, {150, "2m"}, {3599, "59m"}, {5400, "1h"}, {5460, "2h"}, {86400, "24h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeRewardItemViewTextContainer::DurationText(seconds), text);
}

} // namespace
} // namespace Testing
