/*
 * Checks how OfferRewardSetter lays out a product, using a small QML scene in place of a real deal
 * template. Each test builds the scene with its own setter fields, passes in a product, waits for
 * the asynchronous layout and then looks at child counts, texts and visibility. The fixture binds
 * a real RewardsSystem, so the views are created through the same path as in the game.
 */
#include "game/features/economy/gameoffers/views/GameOffersViews.h"
#include "kestrel/template/rewardsservice/RewardsSystem.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Features::GameOffers;
using Kestrel::Platform::Payments::PaymentProductForPlace;
using Kestrel::Platform::Payments::PaymentReward;
using Kestrel::Platform::Payments::PaymentRewardsList;
using Kestrel::Template::Features::RewardsService::IRewardsSystem;
using Kestrel::Template::Features::RewardsService::RewardsSystem;
using Kestrel::Template::Features::RewardsService::RewardSystemResourceType;

class GameOffersViewsTest : public SceneTest {
protected:
    GameOffersViewsTest()
    {
        m_Container.Bind<IRewardsSystem>().To<RewardsSystem>();
        auto& icons = m_Container.Resolve<IRewardsSystem>()[RewardSystemResourceType::Icon];
        // The setter skips a reward whose icon lookup comes back empty, so these types need an
        // entry or no view would appear. Coins need none here, because they are written as text
        // before the lookup.
        for (const char* type : {"Undo", "Magnet", "InfinityLives"})
            icons.RegisterResource(type, "Features/Rewards/Coins");
    }

    /// A deal's product laid out as its widget does it, the second time as after a purchase.
    Ref<OfferRewardSetter> ShowProduct(std::string_view setterFields)
    {
        // The setter's fields are filled in per test and refer to the ids below; the object names
        // are what the checks search by.
        m_Root = Show(Format(R"(
            Item {{
                OfferRewardSetter {{ id: setter; {0} }}
                Item {{ id: coinsRoot; objectName: "coinsRoot"; TitleLabel {{ id: coins; objectName: "coins" }} }}
                Row {{ id: boosters; objectName: "boosters" }}
                Row {{ id: lives; objectName: "lives" }}
                TitleLabel {{ id: mult; objectName: "mult" }}
                TitleLabel {{ id: livesText; objectName: "livesText" }}
            }})",
            setterFields));
        return m_Root.GetInChildren<OfferRewardSetter>();
    }

    static std::shared_ptr<PaymentProductForPlace> Product(std::vector<PaymentReward> rewards)
    {
        auto product = std::make_shared<PaymentProductForPlace>();
        PaymentRewardsList list;
        for (PaymentReward& reward : rewards)
            list.push_back(std::move(reward));
        product->Rewards = std::move(list);
        return product;
    }

    int Children(std::string_view name) const { return static_cast<int>(Find(name).Children().size()); }

    // Keeps the scene at hand for the whole test, since the setter handed out by ShowProduct is a
    // component inside it.
    SceneObject m_Root;
};

TEST_F(GameOffersViewsTest, ARefreshLaysTheRewardsOutOnceWithTheSmallestBoosterCount)
{
    const auto setter = ShowProduct("coinsRoot: coinsRoot; coinsAmountText: coins; boostersRoot: boosters; "
                                    "boostersMultText: mult; boostersMultTextFormat: \"x{0}\"; infLivesRoot: lives");
    const auto product = Product({{.Type = "Coins", .Amount = 500}, {.Type = "Undo", .Amount = 4},
        {.Type = "Magnet", .Amount = 2}, {.Type = "InfinityLives", .Amount = 3600}});
    setter->SetRewards(product);
    // Views are created in a coroutine, so the first layout has to finish before the second call;
    // otherwise the test would not cover the removal of finished views.
    Wait(0.5);
    setter->SetRewards(product);
    Wait(0.5);

    EXPECT_EQ(Children("boosters"), 2) << "the views of the first layout went first";
    EXPECT_EQ(Children("lives"), 1);
    // Of 4, 2 and 3600 the smallest is 2, and the format turns it into x2; the 500 coins are left
    // out of the comparison.
    EXPECT_EQ(TextOf("mult"), "x2") << "the smallest count of what is not coins";
    EXPECT_THAT(TextOf("coins"), testing::HasSubstr("500"));

    // An amount of zero hides the coins label, while the root depends on hideCoinsWhenEmpty, which
    // this scene leaves unset.
    setter->SetRewards(Product({{.Type = "Coins", .Amount = 0}, {.Type = "Undo", .Amount = 1}}));
    Wait(0.5);
    EXPECT_EQ(Children("boosters"), 1);
    EXPECT_EQ(Children("lives"), 0);
    EXPECT_FALSE(Sees("coins")) << "no coins to tell";
    EXPECT_TRUE(Sees("coinsRoot")) << "coins are part of it all the same";
}

TEST_F(GameOffersViewsTest, InfiniteLivesWithATextShowTheirTimeAndHideTheRootsOfWhatIsMissing)
{
    const auto setter = ShowProduct("coinsRoot: coinsRoot; hideCoinsWhenEmpty: true; boostersRoot: boosters; "
                                    "hideBoostersWhenEmpty: true; infLivesRoot: lives; infLivesText: livesText");
    setter->SetRewards(Product({{.Type = "InfinityLives", .Amount = 7200}}));
    Wait(0.5);

    // 7200 seconds are two hours.
    EXPECT_EQ(TextOf("livesText"), "2h");
    EXPECT_EQ(Children("lives"), 0) << "the text tells it instead";
    EXPECT_FALSE(Sees("boosters"));
    EXPECT_FALSE(Sees("coinsRoot"));
}

} // namespace
} // namespace Testing
