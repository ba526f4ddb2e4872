/*
 * Checks how reward views find their resource keys, and how a container is built from templates
 * and shows its amount. The first test needs only a key table; the second builds scene objects
 * from small templates.
 */
#include "kestrel/template/rewardsservice/views/RewardViews.h"

#include "kestrel/template/rewardsservice/RewardsSystem.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

TEST(RewardViews, TheLookUpPrefersTheVariantThenTheReward)
{
    RewardsSystemResources table;
    EXPECT_EQ(table.GetResource("B"), "");
    // Registering the same reward and variant again replaces the key.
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

using RewardViewsTest = SceneTest;

TEST_F(RewardViewsTest, AViewCountsToItsAmountAndOneThatCantBeBuiltLeavesNothing)
{
    AddTemplate("Test/Icon", R"(Item { BaseRewardIconView { currencyName: "Gems" } })");
    AddTemplate("Test/Plain", "Item {}");
    AddTemplate("Test/Container", R"(Item { id: root
        BaseRewardItemViewTextContainer { viewRoot: root; label: amount }
        Label { id: amount; objectName: "amount"; text: "unset" } })");
    auto& system = m_Container.Create<Kestrel::Template::Features::RewardsService::RewardsSystem>();
    const SceneObject parent = Show("Item {}");

    // In turn: an empty key, a template that does not exist, and one that loads but has no
    // container component. The last is instantiated before it is refused, so its object has to be
    // destroyed.
    const char* unusable[][2] = {{"", "Test/Icon"}, {"Test/Container", "Test/Missing"}, {"Test/Plain", "Test/Icon"}};
    for (const auto& [container, icon] : unusable)
        EXPECT_FALSE(Await(system.CreateAndFillContainerByKeys(container, icon, parent))) << container << icon;
    Frames(2);
    EXPECT_TRUE(parent.Children().empty());

    const auto view = Await(system.CreateAndFillContainerByKeys("Test/Container", "Test/Icon", parent));
    const auto label = view->GetSceneObject().Find("amount").Require<TextLabel>();
    EXPECT_EQ(view->Currency(), "Gems");
    view->SetValue(0);
    // The default format #,## requires no digit, so zero gives an empty text.
    EXPECT_EQ(label->Text(), "");
    // Counts up from 0 for half a second; the wait runs just past the end.
    view->SetValueAnimated(1'234'567, 0.5f);
    Wait(0.6);
    EXPECT_EQ(label->Text(), "1,234,567");
}

} // namespace
} // namespace Testing
