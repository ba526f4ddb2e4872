/*
 * Runs the offer's service inside a real live ops container, with doubles for downloads, popups,
 * navigation and payment restoration. Launch builds a fresh run on top of a container that
 * outlives it, so saved state and configs carry over as they do between two starts of the game.
 * The tests then activate the offer, take steps the way the popup does and move the clock,
 * checking windows of steps, delivered rewards and keys. One fixed pair of configs gives the
 * numbers they all rely on, except where invalid paths are tried.
 */
#include "game/features/economy/endlessoffer/EndlessOfferConstants.h"
#include "game/features/economy/endlessoffer/EndlessOfferService.h"
#include "game/features/economy/endlessoffer/EndlessOfferSystem.h"
#include "kestrel/template/conditions/ConditionsInitCommands.h"
#include "kestrel/template/liveops/LiveOpsInitCommands.h"
#include "support/EconomyTest.h"
#include "support/TestLevelServices.h"
#include "support/TestScreens.h"

namespace Testing {
namespace {

using namespace Features::EndlessOffer;
namespace LiveOps = Kestrel::Template::Features::LiveOps;
using testing::ElementsAre;

/// Keeps the modifiers that the restoration would apply.
struct Restoration : Features::GamePaymentRewardsRestoration::IGamePaymentRewardsRestorationService {
    void Init() override {}
    std::optional<LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> GetAutomaticDisplayConfig()
        const override
    {
        return std::nullopt;
    }
    bool WaitingForRestoration() const override { return false; }
    int IndexOfWaitingOperation() const override { return 0; }
    void AllowOneRestoration() override {}
    void AddModifier(Features::GamePaymentRewardsRestoration::IGamePaymentRewardsRestorationModifier& modifier) override
    {
        // Only the last modifier is kept, which is enough as the offer's is the one these tests
        // call.
        Modifier = &modifier;
    }

    // Null until Launch has started the offer, so tests may follow it only after that.
    Features::GamePaymentRewardsRestoration::IGamePaymentRewardsRestorationModifier* Modifier = nullptr;
};

// A run lasts 3600 and its pause 600, so the next run can start 4200 after the last one did.
constexpr auto Settings = R"({"AvailabilityConditions": [], "Graphics": {"Main": "M", "Lobby": "L"},
    "AutomaticDisplaySettings": {"Places": ["ExitLobbyDefeat"]}, "Duration": 3600, "RestartCooldown": 600})";

/// Two paths: free, free, paid, free, paid and a two-step path.
constexpr auto Products = R"({"PathConditionsData": [{"ConditionId": 7, "Paths": [
    {"PathId": 1, "RepeatLastSteps": 2, "Steps": [{"Rewards": {"Coins": 10}}, {"Rewards": {"Undo": 1}},
        {"Rewards": {"Coins": 100, "Magnet": 1}, "ProductPlace": "endless_step_1"}, {"Rewards": {"Coins": 20}},
        {"Rewards": {"Coins": 500}, "ProductPlace": "endless_step_2"}]},
    {"PathId": 2, "RepeatLastSteps": 1, "Steps": [{"Rewards": {"Shuffle": 1}}, {"Rewards": {"Coins": 30}}]}]}]})";

class EndlessOfferTest : public EconomyTest {
protected:
    // The doubles and configs go into the outer container before a run exists, since the services
    // look them up while Launch starts them.
    EndlessOfferTest()
    {
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().FromReference(m_Downloads);
        m_Container.Bind<Kestrel::Platform::PopupManager::IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Kestrel::Platform::Navigator::INavigator>().FromReference(m_Navigator);
        m_Container.Bind<Features::GamePaymentRewardsRestoration::IGamePaymentRewardsRestorationService>()
            .FromReference(m_Restoration);
        m_Config.Set("EndlessOfferSettings", Settings);
        m_Config.Set("EndlessOfferProducts", Products);
        // Each delivery is noted as its reason followed by its parameters as JSON, which lets a
        // test check source, path and step in one string.
        Rewards().OnRewardsCollected.Subscribe(this, [this](const std::string& reason, const auto&, const Json& extra) {
            m_Collected.push_back(reason + Serialize(extra));
        });
    }

    // Called a second time, it acts as a restart: the old run's services are gone, while the outer
    // container and what was saved remain.
    void Launch()
    {
        m_Run.reset();
        m_Run.emplace(&m_Container);
        Start<Kestrel::Template::Conditions::ConditionsServiceInitCommand,
            LiveOps::LiveOpsConditionalProductsServiceInitCommand, LiveOps::LiveOpsDefinedVariablesServiceInitCommand,
            LiveOps::LiveOpsTriggersServiceInitCommand, LiveOps::LiveOpsConfigsAutoUpdateServiceInitCommand,
            LiveOps::LiveOpsResourcesInitCommand, LiveOps::LiveOpsTimerServiceInitCommand,
            LiveOps::LiveOpsActivationServiceInitCommand, LiveOps::LiveOpsAutomaticDisplayInitCommand,
            LiveOps::LiveOpsViewsSystemInitCommand, LiveOps::LiveOpsToolsInitCommand>(*m_Run);
        // Started last because the offer's service and system are built from the live ops tools
        // set up above.
        Start<EndlessOfferInitCommand>(*m_Run);
    }

    IEndlessOfferService& Service() { return m_Run->Resolve<IEndlessOfferService>(); }
    // Activate isn't part of IEndlessOfferService, as the live ops activation calls it through its
    // listener interface; hence the cast to the class.
    bool Activate() { return dynamic_cast<EndlessOfferService&>(Service()).Activate(); }
    std::vector<std::int64_t> WindowCoins()
    {
        std::vector<std::int64_t> coins;
        const auto window = Service().ExtractSteps().value();
        for (const StepData& step : window.StepsData)
            coins.push_back(step.Rewards.Find("Coins") ? step.Rewards.Find("Coins")->Amount : 0);
        return coins;
    }
    // Builds the same data that a position view holds for the first step of the window.
    EndlessOfferPositionRewardData First()
    {
        const auto window = Service().ExtractSteps().value();
        return {.CurrentRewards = window.StepsData.front().Rewards, .PathId = window.PathId};
    }
    // Pays out and then advances, in the order the popup uses for a free step.
    void TakeFree()
    {
        Service().CollectRewards(First());
        Service().SetNextStartStep();
    }

    TestDownloads& m_Downloads = m_Container.Create<TestDownloads>();
    Restoration& m_Restoration = m_Container.Create<Restoration>();
    TestPopups& m_Popups = m_Container.Create<TestPopups>();
    TestNavigator& m_Navigator = m_Container.Create<TestNavigator>();
    std::optional<Container> m_Run;
    std::vector<std::string> m_Collected;
};

TEST_F(EndlessOfferTest, ARunStartsOnTheFirstPathAndItsWindowRepeatsTheLastSteps)
{
    Launch();
    ASSERT_TRUE(Activate());
    EXPECT_TRUE(Service().IsActivated());
    EXPECT_EQ(Service().ExtractSteps()->PathId, 1);
    // Path 1 has five steps and RepeatLastSteps 2: the window shows steps 0 to 4 and fills its
    // sixth place with step 3 again, hence 20 after 500.
    EXPECT_THAT(WindowCoins(), ElementsAre(10, 0, 100, 20, 500, 20));

    TakeFree();
    TakeFree();
    // Step counts from zero and names the step being paid out, not the one the window moves to
    // next.
    EXPECT_THAT(m_Collected,
        ElementsAre(
            R"(EndlessOfferFree_reward{"PathId":1,"Step":0})", R"(EndlessOfferFree_reward{"PathId":1,"Step":1})"));
    // Past the path's end its last two steps come round again.
    for (int step = 0; step < 4; ++step)
        Service().SetNextStartStep();
    EXPECT_THAT(WindowCoins(), ElementsAre(20, 500, 20, 500, 20, 500));
    Service().SetNextStartStep();
    EXPECT_THAT(WindowCoins(), ElementsAre(500, 20, 500, 20, 500, 20));
}

TEST_F(EndlessOfferTest, ABoughtStepIsDeliveredOnceForItsKeyAndACancelledOneDropsIt)
{
    Launch();
    Activate();
    TakeFree();
    TakeFree();
    const auto paid = First();
    // The order of a real purchase: rewards are stored before the key can arrive. Here no key
    // comes, so the attempt fails and the stored step is dropped.
    Service().SetRewardData(paid.CurrentRewards, "endless_step_1");
    EXPECT_FALSE(Service().TrySpendKeyAndCollectRewards(paid)) << "no key: the purchase failed";
    EXPECT_FALSE(Service().HasUncollectedRewards());

    // Stored anew because the failed attempt above dropped it. Two keys follow on purpose: one is
    // left after the first delivery, so the second attempt fails to pay for lack of stored
    // rewards, not of a key.
    Service().SetRewardData(paid.CurrentRewards, "endless_step_1");
    Rewards().Collect("endless_step_1", {{"EndlessKey", 1}});
    Rewards().Collect("endless_step_1", {{"EndlessKey", 1}});
    EXPECT_EQ(Service().Keys(), 2);
    const std::int64_t coins = Coins().CoinsAmount();
    EXPECT_TRUE(Service().TrySpendKeyAndCollectRewards(paid));
    EXPECT_EQ(Service().Keys(), 1);
    EXPECT_EQ(Coins().CoinsAmount(), coins + 100);
    // Two free steps were taken before, so the bought one is step 2, and the reason is its product
    // place instead of the free reward's.
    EXPECT_EQ(m_Collected.back(), R"(endless_step_1{"PathId":1,"Step":2})");
    Service().TrySpendKeyAndCollectRewards(paid);
    EXPECT_EQ(Coins().CoinsAmount(), coins + 100) << "nothing stored is delivered twice";
}

TEST_F(EndlessOfferTest, RestoredKeysTakeStepsAndMergeTheirRewards)
{
    Launch();
    Activate();
    // The first key takes step 0 with 10 coins and the second step 1 with an Undo. The 10 join the
    // 100 that came along, making 110, and both keys are gone from the list.
    const RewardsList restored =
        m_Restoration.Modifier->ModifyRewards({{"EndlessKey", 1}, {"Coins", 100}, {"EndlessKey", 1}});
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[0]->Type, "Coins");
    EXPECT_EQ(restored[0]->Amount, 110);
    EXPECT_EQ(restored[1]->Type, "Undo");
    EXPECT_THAT(WindowCoins().front(), 100) << "two steps were taken";

    // Without a window the list stays as it came.
    Reinitialize();
    // Reinitializing has cleared the window, so there is no step the key could take and it is kept
    // as a key.
    const RewardsList kept = m_Restoration.Modifier->ModifyRewards({{"EndlessKey", 1}});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->Type, "EndlessKey");
}

TEST_F(EndlessOfferTest, ARunEndsOnTimeAndTheNextStartsAfterThePauseOnTheNextPath)
{
    Launch();
    Activate();
    TakeFree();
    // Exactly the run's Duration, which already counts as over. Activating now changes nothing,
    // because 600 of pause are still to go.
    Skip(3600);
    EXPECT_TRUE(Service().IsTimerOver());
    Activate();
    EXPECT_EQ(Service().ExtractSteps()->PathId, 1) << "in its pause";
    Skip(600);
    Activate();
    EXPECT_FALSE(Service().IsTimerOver());
    EXPECT_EQ(Service().ExtractSteps()->PathId, 2);
    // Path 2 gives a Shuffle, counted as 0, then 30 coins; with RepeatLastSteps 1 the second step
    // fills the other four places.
    EXPECT_THAT(WindowCoins(), ElementsAre(0, 30, 30, 30, 30, 30));

    // The next pause ends on the first path again.
    Skip(4200);
    Activate();
    EXPECT_EQ(Service().ExtractSteps()->PathId, 1);
}

TEST_F(EndlessOfferTest, AKeyLeftFromARunPaysItsStepWhenTheNextStarts)
{
    Launch();
    Activate();
    // Rewards are stored and the key arrives, but nobody spends it, as when the game ends in the
    // middle of a purchase.
    Service().SetRewardData({{"Coins", 100}}, "endless_step_1");
    Rewards().Collect("endless_step_1", {{"EndlessKey", 1}});
    const std::int64_t coins = Coins().CoinsAmount();
    // Long enough for run and pause to end, so that activating after the restart begins a new run,
    // which must settle the old key first.
    Skip(4200);
    Launch();
    Activate();
    EXPECT_EQ(Coins().CoinsAmount(), coins + 100);
    EXPECT_EQ(Service().Keys(), 0);
    EXPECT_FALSE(Service().HasUncollectedRewards());
}

TEST_F(EndlessOfferTest, InvalidPathsShowNothing)
{
    // Among these are a group without paths, a path without steps, and a path that would repeat
    // its last three steps though it has only one.
    const char* const invalid[] = {
        R"({"PathConditionsData": [{"ConditionId": 1, "Paths": []}]})",
        R"({"PathConditionsData": [{"ConditionId": 1, "Paths": [{"PathId": 1, "RepeatLastSteps": 1, "Steps": []}]}]})",
        R"({"PathConditionsData": [{"ConditionId": 1, "Paths": [{"PathId": 1, "RepeatLastSteps": 3,
            "Steps": [{"Rewards": {"Coins": 1}}]}]}]})",
        R"({"PathConditionsData": [{"ConditionId": 1, "Conditions": ["[level;>=;99]"], "Paths": []}]})",
    };
    // Validation logs this error for a bad config, and the log has to be told to expect it.
    m_Log.AllowError("Invalid RemoteConfig configuration");
    for (const char* products : invalid) {
        m_Config.Set("EndlessOfferProducts", products);
        Launch();
        EXPECT_FALSE(Activate()) << products;
        EXPECT_FALSE(Service().ExtractSteps()) << products;
        EXPECT_FALSE(Service().HasWindow()) << products;
    }
    m_Config.Remove("EndlessOfferSettings");
    Launch();
    EXPECT_FALSE(Activate());
}

} // namespace
} // namespace Testing
