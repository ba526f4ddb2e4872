/*
 * Runs the daily ad progress service on a simulated clock, store, config and ad provider, and
 * checks its windows, chests and payouts. The fixture binds the doubles and a base config; a test
 * may adjust config, level or store and then calls StartGame, which builds a container over them,
 * runs the init command and activates. Ads are simulated by raising the provider's rewarded event,
 * and payments are read from the coin balance and the list of reward points. Dropping the
 * container and calling StartGame again acts as a restart on the same stored data.
 */
#include "game/features/events/adsdailyprogress/AdsDailyProgressInitCommand.h"
#include "game/features/events/adsdailyprogress/AdsDailyProgressUserModel.h"
#include "game/features/events/adsdailyprogress/IAdsDailyProgressService.h"
#include "kestrel/template/advertising/EmptyAdvertisingService.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "support/EconomyTest.h"
#include "support/LiveOpsCommands.h"
#include "support/TestLevelServices.h"
#include "support/TestScreens.h"

namespace Testing {
namespace {

using namespace Features::AdsDailyProgress;
namespace Ads = Kestrel::Template::Advertising;

struct OwnPlace : Ads::IAdvertisingPlacementFacade {
    RewardsList Rewards() const override { return {{"Coins", 25}}; }
    bool SystemPlace() const override { return false; }
};

struct TestAds : Ads::EmptyAdvertisingService {
    std::shared_ptr<const Ads::IAdvertisingPlacementFacade> GetPlaceFacade(const std::string& place) const override
    {
        // Other places are unknown to this provider, yet their rewarded events still count as
        // progress, as the tests with revive show.
        return place == "ads_panel_daily_progr" ? std::make_shared<OwnPlace>() : nullptr;
    }
};

/// Two chests, at one and at three ads; the clock reads 10:00 local time.
class AdsDailyProgressTest : public EconomyTest {
protected:
    AdsDailyProgressTest()
    {
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().To<TestDownloads>();
        m_Container.Bind<Ads::IAdvertisingService>().FromReference(m_Ads);
        m_Container.Bind<Kestrel::Platform::PopupManager::IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Kestrel::Platform::Navigator::INavigator>().FromReference(m_Navigator);
        m_Levels.Level = 20;
        // 3600 seconds after midnight puts the reset at 01:00.
        Configure(R"("ResetTimeSec": 3600)");
        Rewards().OnRewardsCollected.Subscribe(this, [this](const std::string& reason, const auto&, const Json& extra) {
            // Payments for other reasons are left out, so the list holds the indexes of paid
            // chests, in order.
            if (reason == "AdsDailyProgress_reward")
                m_Points.push_back(extra["reward_point"].Dump());
        });
    }

    // Each call starts from the base config again, so a member patched earlier is gone unless
    // repeated: Configure with Levels alone also drops the ResetTimeSec of 3600.
    void Configure(std::string_view members)
    {
        m_Config.Set("AdsDailyProgress", R"({"OpenAtLvl": 20, "DailyLimitAds": 2, "AdsCountProgress": [1, 3],
            "EmergencyReward": {"Coins": 7},
            "Levels": [{"LevelFrom": 1, "Chests": [[{"Weight": 1, "Rewards": {"Coins": 10}}],
                                                   [{"Weight": 1, "Rewards": {"Coins": 30}}]]}]})");
        m_Config.Patch("AdsDailyProgress", Format("{{{0}}}", members));
    }

    /// Starts the game anew on what is stored, and lets live operations activate.
    IAdsDailyProgressService& StartGame()
    {
        m_Run.emplace(&m_Container);
        Await(StartWithLiveOps<AdsDailyProgressInitCommand>(&*m_Run));
        Activate();
        return Service();
    }

    IAdsDailyProgressService& Service() { return m_Run->Resolve<IAdsDailyProgressService>(); }
    void Activate()
    {
        m_Run->Resolve<Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService>().Activate();
    }
    void Watch(const std::string& place, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            m_Ads.PlaceWasRewarded.SafeInvoke(place);
    }
    // Written to the clock's UTC field, so the tests depend on local time having no offset from
    // UTC.
    void SetLocalTime(int hour, int minute) { m_Clock.Utc = DateTime(2026, 1, 5, hour, minute, 0, DateTimeKind::Utc); }
    std::vector<std::string> PaidPoints() const { return m_Points; }

    TestAds m_Ads;
    TestPopups m_Popups;
    TestNavigator m_Navigator;
    std::vector<std::string> m_Points;
    // Declared last so that it is destroyed first, while the doubles it refers to still exist.
    std::optional<Container> m_Run;
};

TEST_F(AdsDailyProgressTest, OpensAtItsLevelAndAWindowRunsFromTheResetTimeForADay)
{
    m_Levels.Level = 19;
    auto& service = StartGame();
    EXPECT_FALSE(service.IsActivated());
    m_Levels.Level = 20;
    Activate();
    ASSERT_TRUE(service.IsActivated());
    EXPECT_EQ(service.GetTimeLeftToReset(), 15 * 3600) << "started at 01:00, ends at 01:00 tomorrow";
    EXPECT_EQ(service.GetChestReward(1), std::vector<Reward>({{"Coins", 30}}));

    // The old service goes first, so it cannot react to the clock and the store being changed
    // under it.
    m_Run.reset();
    SetLocalTime(0, 30);
    Store<AdsDailyProgressUserModel>("{}");
    EXPECT_EQ(StartGame().GetTimeLeftToReset(), 1800) << "at 00:30 the window began yesterday at 01:00";
}

// An ad at revive moves progress to 1 and leaves the limit at 0 of 2; one at the own place then
// moves both, to 2 and to 1 of 2.
TEST_F(AdsDailyProgressTest, EveryRewardedAdIsAStepAndOnlyTheOwnPlaceCountsTowardsItsLimit)
{
    auto& service = StartGame();
    Watch("revive");
    EXPECT_EQ(service.CurrentProgress(), 1);
    EXPECT_EQ(service.GetDailyLimit(), std::make_pair(0, 2));
    Watch("ads_panel_daily_progr");
    EXPECT_EQ(service.CurrentProgress(), 2);
    EXPECT_EQ(service.GetDailyLimit(), std::make_pair(1, 2));
    EXPECT_EQ(service.GetAdsRewards()->at(0)->Amount, 25);
}

TEST_F(AdsDailyProgressTest, AReachedChestPaysOnceAndNothingElsePays)
{
    auto& service = StartGame();
    int claims = 0;
    service.OnChestClaimed.Subscribe(this, [&] { ++claims; });
    service.ClaimChest(0);
    EXPECT_EQ(claims, 0) << "not reached";
    Watch("get_booster");
    EXPECT_EQ(service.GetAvailableChestsCount(), 1);
    service.ClaimChest(0);
    service.ClaimChest(0);
    // Index 2 lies past the two chests, 0 and 1.
    service.ClaimChest(2);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(Coins().CoinsAmount(), 10);
    EXPECT_THAT(PaidPoints(), testing::ElementsAre("0"));
    EXPECT_TRUE(service.IsChestClaimed(0));
    EXPECT_FALSE(service.IsAllChestClaimed());
    // Chest 0 is claimed, and chest 1 needs three ads with one watched.
    EXPECT_EQ(service.GetAvailableChestsCount(), 0);
}

TEST_F(AdsDailyProgressTest, AtTheWindowsEndReachedChestsArePaidOnceAndNewOnesDrawn)
{
    auto& service = StartGame();
    // Three ads reach both chests. Chest 0 is claimed by hand for 10, so the window's end owes
    // chest 1 alone, for 30, which makes 40.
    Watch("revive", 3);
    service.ClaimChest(0);
    int restarts = 0;
    service.OnRestart.Subscribe(this, [&] { ++restarts; });
    Skip(15 * 3600);
    StepFrames();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Coins().CoinsAmount(), 40);
    EXPECT_THAT(PaidPoints(), testing::ElementsAre("0", "1"));
    EXPECT_EQ(service.CurrentProgress(), 0);
    EXPECT_EQ(service.GetTimeLeftToReset(), 24 * 3600);

    // Closed over the next end: the first activation pays the reached chest, in the same save as the new window.
    Watch("revive");
    m_Run.reset();
    // The window runs 24 hours from 01:00, so 30 hours later it is over; with the container gone,
    // no timer can pay it before the next start.
    Skip(30 * 3600);
    StartGame();
    EXPECT_THAT(PaidPoints(), testing::ElementsAre("0", "1", "0"));
    EXPECT_THAT(Stored<AdsDailyProgressUserModel>(), testing::HasSubstr(R"("m_CurrentProgress":0)"));
    EXPECT_THAT(Stored<AdsDailyProgressUserModel>(), testing::HasSubstr(R"("m_ClaimedChests":[])"));
}

TEST_F(AdsDailyProgressTest, AWindowWithEveryChestClaimedAndOneWithoutChests)
{
    auto& service = StartGame();
    Watch("revive", 3);
    service.ClaimChest(1);
    service.ClaimChest(0);
    EXPECT_TRUE(service.IsAllChestClaimed());
    EXPECT_THAT(Stored<AdsDailyProgressUserModel>(), testing::HasSubstr(R"("m_ClaimedChests":[1,0])"));

    m_Run.reset();
    // With the store left as it was, the new run would go on with the saved window and its chests
    // in place of the new config.
    Store<AdsDailyProgressUserModel>("{}");
    Configure(R"("Levels": [{"LevelFrom": 1, "Chests": []}])");
    EXPECT_TRUE(StartGame().IsAllChestClaimed());
}

TEST_F(AdsDailyProgressTest, AChestWithoutWeightsGivesTheEmergencyReward)
{
    Configure(R"("Levels": [{"LevelFrom": 1, "Chests": [[{"Weight": 0, "Rewards": {"Coins": 10}}]]}])");
    // Expected before StartGame because the chest is drawn when the window starts, not when it is
    // claimed.
    m_Log.ExpectError("Emergency reward is used");
    auto& service = StartGame();
    EXPECT_EQ(service.GetChestReward(0), std::vector<Reward>({{"Coins", 7}}));
    Watch("revive");
    service.ClaimChest(0);
    EXPECT_EQ(Coins().CoinsAmount(), 7);
}

TEST_F(AdsDailyProgressTest, WithoutARowForTheLevelNoWindowStartsAndNothingIsPaid)
{
    // The player's level 20 is below the sole row's 30, so no row fits.
    Configure(R"("Levels": [{"LevelFrom": 30, "Chests": [[{"Weight": 1, "Rewards": {"Coins": 10}}]]}])");
    m_Log.ExpectError("No chests are set for level 20");
    auto& service = StartGame();
    Watch("revive");
    service.ClaimChest(0);
    EXPECT_EQ(Coins().CoinsAmount(), 0);
    EXPECT_THAT(Stored<AdsDailyProgressUserModel>(), testing::HasSubstr(R"("m_IsActive":false)"));
}

TEST_F(AdsDailyProgressTest, AResetTimeOutsideADayIsTakenModuloOneAndTheEndLiesAhead)
{
    m_Log.ExpectError("ResetTimeSec -3600 lies outside a day");
    Configure(R"("ResetTimeSec": -3600)");
    auto& service = StartGame();
    int restarts = 0;
    service.OnRestart.Subscribe(this, [&] { ++restarts; });
    // -3600 modulo 86400 is 82800 seconds, which is 23:00 and so 13 hours after 10:00.
    EXPECT_EQ(service.GetTimeLeftToReset(), 13 * 3600) << "23:00";
    Advance(2);
    EXPECT_EQ(restarts, 0);
}

TEST_F(AdsDailyProgressTest, AReloadedStateIsCheckedByTheNextActivation)
{
    auto& service = StartGame();
    Watch("revive");
    // Start time 1 is one second after the epoch, so this window is long over; progress 3 meets
    // both ad counts, 1 and 3, and so both chests are owed.
    Store<AdsDailyProgressUserModel>(R"({"m_IsActive": true, "m_LastStartTime": 1, "m_CurrentProgress": 3,
        "m_Chests": [[{"Coins": 10}], [{"Coins": 30}]]})");
    Reinitialize();
    EXPECT_FALSE(service.IsActivated());
    Activate();
    EXPECT_TRUE(service.IsActivated());
    EXPECT_THAT(PaidPoints(), testing::ElementsAre("0", "1")) << "the loaded window had long ended";
}

} // namespace
} // namespace Testing
