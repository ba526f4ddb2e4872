/*
 * Tests the rules of reviving after a lost level, and the choice of hints shown with it.
 * ReviveTest starts the real interruption service and its configuration in a container, with
 * doubles for the magnet, the ads and the shop advertising, so a test can see what the service
 * asks of them. The tests set a JSON configuration, act through the service, and check prices,
 * coins, stored records and revives. The hint test needs no service and calls the graphics factory
 * directly.
 */
#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionGraphicsFactory.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionService.h"
#include "kestrel/template/advertising/EmptyAdvertisingService.h"
#include "kestrel/template/conditions/ConditionVariable.h"
#include "kestrel/template/conditions/ConditionsInitCommands.h"
#include "support/EconomyTest.h"

namespace Testing {
namespace {

using namespace Features::MahjongGameInterruptionPopup;
using namespace Features::ShopPopupRelatedAdvertising;
using namespace Kestrel::Template::Advertising;
using ::testing::ElementsAre;

// Counts the revives that reach the magnet; the other members are there only to satisfy the
// interface.
struct CountingMagnet : Features::BoosterMagnet::IBoosterMagnetService {
    int Revives = 0;

    void UseMagnetRevive() override { ++Revives; }
    void Init() override {}
    bool Available() const override { return true; }
    int GetMinLevel() const override { return 0; }
    int GetCoinsPrice() const override { return 0; }
    int MagnetCount() const override { return 0; }
    void UseMagnet(Random*, const Json&) override {}
    void UseMagnetByAds() override {}
};

struct InstantAds : EmptyAdvertisingService {
    // Set to false to play an ad that ends without a reward.
    bool PaysOut = true;

    Task<AsyncAdvertisingShowResult> ShowPlace(std::string place, CallbackWithReward callback) override
    {
        // The reward callback runs before the finished task is returned, so a test never has to
        // wait for an ad.
        if (PaysOut)
            callback(place, {});
        return TaskFromResult(PaysOut ? AsyncAdvertisingShowResult::Shown : AsyncAdvertisingShowResult::NotShown);
    }
};

/// Allows an ad whenever it has settings.
struct WillingShopAdvertising : IShopPopupRelatedAdvertisingService {
    std::optional<ShopPopupRelatedAdvertisingSettings> Settings;
    // Lets a test check that a level change clears the count of displayed popups.
    int Resets = 0;

    void RegisterFeature(const std::string&, const std::string&) override {}
    void SetActiveSettings(const std::string&, std::optional<ShopPopupRelatedAdvertisingSettings> settings) override
    {
        // Kept so that tests can read which settings the service has passed on, and whether it
        // passed any.
        Settings = std::move(settings);
    }
    void IncreaseShopPopupDisplayedCount(const std::string&) override {}
    void ResetShopPopupDisplayedCount(const std::string&) override { ++Resets; }
    bool CanUseAdsForBooster(const std::string&, int, bool) override { return Settings.has_value(); }
};

// Sets up just the services the revive rules need, without the popup or its views.
class ReviveRulesInitCommand final : public Kestrel::BaseFeatureInitCommand {
    void BindDependencies() override
    {
        // Ties the saved model to the service, so the counts go through real storage and can be
        // read back as JSON.
        BindUserModel<MahjongGameInterruptionService, MahjongGameInterruptionUserModel>();
        Bind<Features::MahjongGame::IMahjongService>().To<Features::MahjongGame::MahjongService>();
        Bind<IMahjongGameInterruptionConfigs>().To<MahjongGameInterruptionConfigs>();
        Bind<IMahjongGameInterruptionService>().To<MahjongGameInterruptionService>();
    }

    Task<> InitServices() override
    {
        // The configuration is initialised before the service that works with it.
        Resolve<IMahjongGameInterruptionConfigs>().Init();
        Resolve<IMahjongGameInterruptionService>().Init();
        return {};
    }
};

class ReviveTest : public EconomyTest {
protected:
    ReviveTest()
    {
        // The doubles must be bound before Start, which creates the services that depend on them.
        m_Container.Bind<Features::BoosterMagnet::IBoosterMagnetService>().FromReference(m_Magnet);
        m_Container.Bind<IAdvertisingService>().FromReference(m_Ads);
        m_Container.Bind<IShopPopupRelatedAdvertisingService>().FromReference(m_ShopAdvertising);
        Start<Kestrel::Template::Conditions::ConditionsServiceInitCommand, ReviveRulesInitCommand>();
    }

    IMahjongGameInterruptionService& Service() { return m_Container.Resolve<IMahjongGameInterruptionService>(); }
    // Mode and reason are fixed in these helpers, so tests vary only the level id, which decides
    // the count in use.
    int Price(const std::string& level = "12")
    {
        return Service().GetReviveCoinsPrice("Classic", "HandOverflow", level);
    }
    void Count(const std::string& level = "12") { Service().UpdateContinueCount("Classic", "HandOverflow", level); }
    bool ReviveByCoins() { return Service().ReviveByCoins("Classic", "HandOverflow", "12"); }
    bool OffersAd() { return Service().CanUseAdsForRevive("Classic", "HandOverflow", "12"); }

    void Configure(std::string json)
    {
        // Replaces the whole text under the key, so nothing from an earlier configuration carries
        // over.
        m_Config.Set("MahjongGameInterruption", std::move(json));
        m_Config.Update();
    }

    // Default member initialisers run before the constructor body, so the doubles already exist
    // when the constructor binds them.
    CountingMagnet& m_Magnet = m_Container.Create<CountingMagnet>();
    InstantAds& m_Ads = m_Container.Create<InstantAds>();
    WillingShopAdvertising& m_ShopAdvertising = m_Container.Create<WillingShopAdvertising>();
};

TEST_F(ReviveTest, ThePriceIsTheLastStepThatApplies)
{
    // Each step writes its usage into both of its prices: step 3 costs 103 and has 203 as its
    // previous price, so a number shows which step was picked.
    const auto step = [](int usage) {
        return Serialize(MahjongGameInterruptionRevivePriceConfig{usage, 100 + usage, 200 + usage});
    };
    const auto withSteps = [](const std::string& steps) {
        return R"({"ReviveCoinsPrice": 7, "SettingsSets": [{"RevivePrice": [)" + steps + "]}]}";
    };
    // Each entry lists the prices expected after 0, 1, 2 and more revives. With steps 0, 1, 3 a
    // count of 2 still gives 101, as step 3 does not apply yet. With steps 3, 1, 0 the last in the
    // list applies from the start, so the price stays 100. Without a step that applies, the
    // general price of 7 counts.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {withSteps(step(0) + "," + step(1) + "," + step(3)), {100, 101, 101, 103, 103}},
        {withSteps(step(3) + "," + step(1) + "," + step(0)), {100, 100, 100, 100, 100}},
        {R"({"ReviveCoinsPrice": 7, "SettingsSets": [{}]})", {7, 7}},
        {R"({"ReviveCoinsPrice": 7, "SettingsSets": null})", {7, 7}},
        {"null", {0, 0}},
        {withSteps(step(2)), {7, 7, 102}},
    };

    std::string level;
    for (const auto& [json, prices] : cases) {
        Configure(json);
        // Gives each case an id of its own, "1", then "11" and so on, so its count starts from
        // nothing.
        level += "1";
        for (const int price : prices) {
            // The price is read before the revive is counted, so the first one read belongs to a
            // count of 0.
            EXPECT_EQ(Price(level), price) << json;
            Count(level);
        }
    }
    // The last case ends with three revives, where step 2 applies, and 202 is the previous price
    // of that step.
    EXPECT_EQ(Service().GetPreviousReviveCoinsPrice("Classic", "HandOverflow", level), 202);
}

TEST_F(ReviveTest, RevivesAreCountedForEachKindUnderTheLastLevelOnly)
{
    Count("12");
    Count("12");
    // A different continue type gets its own record and leaves the count of 2 alone.
    Service().UpdateContinueCount("Classic", "BombExploded", "12");
    EXPECT_EQ(Service().GetContinueCount("Classic", "HandOverflow", "12"), 2);
    // The mode is compared with case, so "classic" finds nothing.
    EXPECT_EQ(Service().GetContinueCount("classic", "HandOverflow", "12"), std::nullopt);

    // Level 13 takes over the record of level 12 in place, which is why it stays first in the
    // stored list and the other type keeps level 12.
    Count("13");
    EXPECT_EQ(Service().GetContinueCount("Classic", "HandOverflow", "12"), std::nullopt);
    EXPECT_EQ(Stored<MahjongGameInterruptionUserModel>(),
        R"({"m_InterruptionTypeData":[)"
        R"({"m_GameMode":"Classic","m_ContinueType":"HandOverflow","m_UniqId":"13","m_UsedCount":1},)"
        R"({"m_GameMode":"Classic","m_ContinueType":"BombExploded","m_UniqId":"12","m_UsedCount":1}]})");

    m_Levels.ChangeLevel("test", 14);
    EXPECT_EQ(m_ShopAdvertising.Resets, 1);
}

TEST_F(ReviveTest, TheSettingsSetHoldsUntilTheNextLevelStarts)
{
    using namespace Kestrel::Template::Conditions;
    // Reads the level at the moment a condition is evaluated, so the test can change it later.
    ConditionVariable level("level", [this] { return std::int64_t{m_Levels.Level}; });
    m_Container.Resolve<IConditionsService>().RegisterVariableProvider(level);
    Configure(R"({"FieldCompletionWarningPercent": 10, "SettingsSets": [
        {"AvailabilityConditions": ["[level;=;5]"], "FieldCompletionWarningPercent": 50, "AlwaysActivateForAds": true},
        {"AvailabilityConditions": ["[level;>=;5]"], "FieldCompletionWarningPercent": 60}]})");

    // Changing the number alone starts no level, so the general value of 10 still holds.
    m_Levels.Level = 5;
    EXPECT_EQ(Service().GetFieldCompletionWarningPercent(), 10);
    EXPECT_FALSE(OffersAd());
    m_Levels.StartLevel();
    // Both sets accept level 5, and the first in the list wins with 50 over 60.
    EXPECT_EQ(Service().GetFieldCompletionWarningPercent(), 50);
    EXPECT_TRUE(m_ShopAdvertising.Settings.value().AlwaysActivateForAds);

    m_Config.Remove("MahjongGameInterruption");
    EXPECT_EQ(Service().GetFieldCompletionWarningPercent(), 0) << "The chosen set has gone";
}

TEST_F(ReviveTest, AReviveIsFreeOnceOrCostsItsPrice)
{
    // One coin short of two revives at 100 each.
    Coins().AddCoins("test", 199);
    Service().SetNextUseFree();
    // While the free use is pending the price is 0 and no ad is offered, since there is nothing to
    // save.
    EXPECT_EQ(Price(), 0);
    EXPECT_FALSE(OffersAd());
    EXPECT_TRUE(ReviveByCoins());
    EXPECT_EQ(Coins().CoinsAmount(), 199);

    EXPECT_TRUE(OffersAd());
    // The paid revive leaves 199 - 100 = 99 coins, too few for the next one, which must fail
    // without taking any.
    EXPECT_TRUE(ReviveByCoins());
    EXPECT_FALSE(ReviveByCoins());
    EXPECT_EQ(Coins().CoinsAmount(), 99);

    Service().SetNextUseFree();
    m_Levels.StartLevel();
    EXPECT_EQ(Price(), 100) << "A free revive that was not taken ends with its attempt";

    Configure("{}");
    EXPECT_FALSE(ReviveByCoins()) << "Nothing is sold without a price";
    // Two revives took place, one free and one paid; the refused ones never reached the magnet.
    EXPECT_EQ(m_Magnet.Revives, 2);
}

TEST_F(ReviveTest, AWatchedAdAlwaysRevivesAndLeavesTheBalanceAsItWas)
{
    int callbacks = 0;
    const auto reviveByAd = [&] {
        // Cleared for each ad, so the reasons returned belong to that ad alone.
        m_Analytics.Clear();
        Await(Service().ReviveByAds("Classic", "HandOverflow", "12", [&] { ++callbacks; }));
        std::vector<std::string> reasons;
        for (const auto& change : m_Analytics.Events("balance_changed"))
            reasons.push_back(change.at("reason"));
        return reasons;
    };

    // With a price in force the ad first grants the coins and the revive then spends them, so two
    // changes are reported and the balance ends where it began.
    EXPECT_THAT(reviveByAd(), ElementsAre("Advertising", "Revive_used"));
    Configure(R"({"SettingsSets": [{"AlwaysActivateForAds": true}]})");
    // This configuration names no price, and the ad revives without touching the balance.
    EXPECT_THAT(reviveByAd(), ElementsAre());
    m_Ads.PaysOut = false;
    EXPECT_THAT(reviveByAd(), ElementsAre());

    // The third ad paid nothing out, so it adds neither a revive nor a callback.
    EXPECT_EQ(m_Magnet.Revives, 2);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(Coins().CoinsAmount(), 0);
}

using InterruptionHintsTest = EconomyTest;

TEST_F(InterruptionHintsTest, TheTwoMostImportantItemsAreChosenAndMixesMatchInAnyOrder)
{
    using enum MahjongGameInterruptionGraphicsType;
    // Built before the configuration is set, yet it must follow both the setting and the later
    // removal, so it has to read the configuration on each call.
    const MahjongGameInterruptionGraphicsFactory factory(m_Config);
    const auto ids = [&](MahjongGameInterruptionGraphicsType type) {
        std::string joined;
        for (const auto& item : factory.GetInterruptionGraphics({{true, "A"}, {true, "B"}, {true, "C"}}, type))
            joined += item.GraphicsId;
        return joined;
    };

    m_Config.Set("MahjongGameInterruptionParticipantView", R"({
        "ParticipantGraphicsConfigItem": [{"GraphicsId": "A", "Priority": 5}, {"GraphicsId": "C", "Priority": 1},
            {"GraphicsId": "B", "Priority": 1}, {"GraphicsId": "a"}, {"GraphicsId": "A", "GraphicsType": 1}],
        "EventsMixDescription": [{"FirstEventId": "rush", "SecondEventId": "tasks", "Description": "other"},
            {"FirstEventId": "TUG", "SecondEventId": "rush", "Description": "both"}]})");
    // The lower number is the more important. C and B share priority 1 and keep their configured
    // order, while A with 5 falls outside the two places.
    EXPECT_EQ(ids(Progress), "CB");
    // Only one item has the other graphics type, so priorities play no part.
    EXPECT_EQ(ids(Event), "A");
    // Found although the pair is configured the other way round and in other letter case.
    EXPECT_EQ(factory.GetMixEventsDescription("Rush", "Tug"), "both");
    EXPECT_EQ(factory.GetMixEventsDescription("Tasks", "Tug"), "");

    m_Config.Remove("MahjongGameInterruptionParticipantView");
    EXPECT_EQ(ids(Progress), "");
    EXPECT_EQ(factory.GetMixEventsDescription("Rush", "Tug"), "");
}

} // namespace
} // namespace Testing
