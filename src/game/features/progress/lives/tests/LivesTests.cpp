/*
 * Runs the lives service against stored models, settings and a clock that the tests control. Most
 * tests start the service, play levels or collect rewards, move time on with Skip and then compare
 * the count, the bookings or the stored JSON. A state meant for a start must be stored before
 * StartLives, while one stored later takes effect through Reinitialize. Expected times follow from
 * the fixture's settings: five lives, 360 seconds apart, at 100 coins each.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/progress/lives/LivesInitCommand.h"
#include "game/features/progress/lives/LivesUserModel.h"
#include "kestrel/platform/localnotifications/EmptyLocalNotificationsService.h"
#include "kestrel/template/rewardsservice/RewardsServiceInitCommand.h"
#include "support/EconomyTest.h"

namespace Testing {
namespace {

using namespace Features::Lives;
using namespace Kestrel::Platform::LocalNotifications;
using ::testing::HasSubstr;

class LivesTest : public EconomyTest {
protected:
    LivesTest()
    {
        m_Config.Set("Lives", R"({"InitialMaxLives": 5, "CooldownSeconds": 360, "LivePrice": 100})");
        m_Container.Bind<ILocalNotificationsService>().To<EmptyLocalNotificationsService>();
    }

    ILivesService& StartLives()
    {
        Start<LivesInitCommand>();
        return m_Container.Resolve<ILivesService>();
    }

    /// Starts the lives anew in a child of the test's container, as a restart of the game does.
    ILivesService& StartLives(Container& restart)
    {
        // The child container starts its own rewards first, since the lives service is constructed
        // with an IRewardsService.
        Start<Kestrel::Template::Features::RewardsService::RewardsServiceInitCommand, LivesInitCommand>(restart);
        return restart.Resolve<ILivesService>();
    }

    // Rounding drops the fraction of a second, so that expectations can be whole numbers.
    double SecondsUntil(double timestamp) const { return std::round(timestamp - m_AppTime.GetCurrentTime()); }
};

// The first loss books a life 360 seconds ahead, and the second books one 360 after that, at 720.
// Seen 100 seconds after the first loss, these are 260 and 620 seconds away. Skipping 259 stops
// one second short of the first return, and 2 more pass it.
TEST_F(LivesTest, AWinCostsNothingAndLostLivesReturnOneByOne)
{
    auto& lives = StartLives();
    m_Levels.StartLevel();
    EXPECT_EQ(lives.LivesCount(), 4);
    Skip(1000);
    EXPECT_EQ(lives.LivesCount(), 4) << "The life at stake does not return during the level";
    m_Levels.Win();
    EXPECT_EQ(
        Stored<LivesUserModel>(), R"({"Lives":5,"MaxLivesCount":5,"AddNextLiveTime":[],"InfinityLivesUntil":0.0})");

    LoseLevel();
    Skip(100);
    LoseLevel();
    EXPECT_EQ(SecondsUntil(lives.SmallestTimeToNewLife()), 260);
    EXPECT_EQ(SecondsUntil(lives.LifeLooseTime()), 620);
    Skip(259);
    EXPECT_EQ(lives.LivesCount(), 3);
    Skip(2);
    EXPECT_EQ(lives.LivesCount(), 4);
    Skip(100'000);
    EXPECT_EQ(lives.LivesCount(), 5);
    EXPECT_EQ(lives.LifeLooseTime(), 0);
}

// Two missing lives can take at most 2 * 360 = 720 seconds, so bookings a year ahead are pulled
// back to that. The level then takes a third life, which moves the limit to 1080. After 2000
// seconds the two older lives are back, while the third waits for the level's end.
TEST_F(LivesTest, ABookingFromAClockThatWasAheadIsBroughtBackToAFullRefill)
{
    const double yearAhead = m_AppTime.GetCurrentTime() + 365 * 86400.0;
    Store<LivesUserModel>(
        Format(R"({{"Lives":3,"MaxLivesCount":5,"AddNextLiveTime":[{0},{1}]}})", yearAhead, yearAhead + 360));
    auto& lives = StartLives();
    EXPECT_LE(SecondsUntil(lives.LifeLooseTime()), 720);
    m_Levels.StartLevel();
    EXPECT_LE(SecondsUntil(lives.LifeLooseTime()), 1080);
    Skip(2000);
    EXPECT_EQ(lives.LivesCount(), 4) << "The life at stake returns only with the level's end";
    m_Levels.Win();
    Skip(1);
    EXPECT_EQ(lives.LivesCount(), 5);
}

// The stored count is the smallest int, so working out the missing lives as 5 minus it would
// overflow. Counted as zero, it leaves five lives to return, the last after 5 * 360 = 1800
// seconds.
TEST_F(LivesTest, AStoredNegativeCountIsKeptAsZero)
{
    m_Log.ExpectError("The stored Lives of LivesUserModel is negative (-2147483648)");
    Store<LivesUserModel>(R"({"Lives":-2147483648,"MaxLivesCount":5})");
    auto& lives = StartLives();
    EXPECT_EQ(lives.LivesCount(), 0);
    Skip(5 * 360 + 1);
    EXPECT_EQ(lives.LivesCount(), 5);
}

// A game ended between two writes kept half of a change: the first start's maximum without its lives, whose count
// of -1, the mark of lives never granted, the next start took for a damaged one and kept at zero; or the end of
// infinite lives without the refill that goes with it.
TEST_F(LivesTest, AGameEndedAfterAnyWriteStartsAgainWithFullLives)
{
    const Files::TemporaryFolder folder;
    OpenDevice({.DataDir = folder.Path()});
    std::vector<std::string> storedAtEachWrite;
    // Takes a copy of the stored model at each write, which is what a game ended right there would
    // find at its next start.
    Preferences::Written().Subscribe(this, [&] { storedAtEachWrite.push_back(Stored<LivesUserModel>()); });
    {
        Container first(&m_Container);
        EXPECT_EQ(StartLives(first).LivesCount(), 5);
    }
    // Marks where the first start's writes end, so that the checks below can tell that both the
    // first start and the end of infinite lives wrote something.
    const auto firstStartWrites = storedAtEachWrite.size();
    // Infinite lives with 2 seconds left and a count of zero: the Skip of 3 passes their end,
    // which has to bring the refill.
    Store<LivesUserModel>(
        Format(R"({{"Lives":0,"MaxLivesCount":5,"InfinityLivesUntil":{0}}})", m_AppTime.GetCurrentTime() + 2));
    {
        Container infinite(&m_Container);
        auto& lives = StartLives(infinite);
        Skip(3);
        EXPECT_EQ(lives.LivesCount(), 5);
    }
    // Must come before the replay, because its own writes would otherwise add to the vector while
    // the loop goes through it.
    Preferences::Written().Unsubscribe(this);

    ASSERT_GT(firstStartWrites, 0U);
    ASSERT_GT(storedAtEachWrite.size(), firstStartWrites);
    for (const std::string& stored : storedAtEachWrite) {
        Store<LivesUserModel>(stored);
        Container restart(&m_Container);
        auto& lives = StartLives(restart);
        // Gives the timer a chance to act. The clock is already past the stored end of infinite
        // lives, so a copy that still holds that end must lead to the refill here.
        Skip(1);
        EXPECT_EQ(lives.LivesCount(), 5) << stored;
    }
}

TEST_F(LivesTest, AStateLoadedWithoutLivesStartsThemAsAStartDoes)
{
    auto& lives = StartLives();
    // Leaves the running service with a life missing, so that anything kept from before the reload
    // would show in the counts below.
    m_Levels.StartLevel();
    m_Levels.InterruptLevel();
    m_Log.ExpectError("The stored Lives of LivesUserModel is negative (-1) and is kept as zero");
    // An empty string stands for no stored model at all. A missing Lives field means lives never
    // granted and gives the full 5, whereas a -1 that is written out counts as damaged and gives
    // 0.
    for (const auto& [loaded, expected] : std::vector<std::pair<std::string, int>>{
             {"", 5}, {R"({"MaxLivesCount":5})", 5}, {R"({"Lives":-1,"MaxLivesCount":5})", 0}, {"{}", 5}}) {
        if (loaded.empty())
            Preferences::DeleteKey("UserModel-LivesUserModel");
        else
            Store<LivesUserModel>(loaded);
        // Reloads the model under the running service, unlike the restarts in a child container.
        Reinitialize();
        Skip(1);
        EXPECT_EQ(lives.LivesCount(), expected) << loaded;
        EXPECT_EQ(lives.MaxLivesCount(), 5) << loaded;
        EXPECT_THAT(Stored<LivesUserModel>(), HasSubstr(Format(R"("Lives":{0},)", expected))) << loaded;
    }
}

TEST_F(LivesTest, NoSettingsTakeTheCountBelowZero)
{
    // A negative maximum, which leaves the stored one unset, and one of 0, as a record without the field reads;
    // infinite lives that end during a level leave one life fewer than the maximum.
    for (const std::string settings : {R"({"InitialMaxLives": -2})", R"({"CooldownSeconds": 360})"}) {
        // Clears what the previous settings stored, so each round begins as a new player.
        Preferences::DeleteAll();
        m_Config.Set("Lives", settings);
        Container restart(&m_Container);
        auto& lives = StartLives(restart);
        EXPECT_EQ(lives.LivesCount(), 0) << settings;
        lives.AddInfinityLivesSeconds("Test_reward", 10);
        m_Levels.StartLevel();
        // Passes the end of the 10 seconds while the level is still running. With a maximum of 0,
        // a refill less the life at stake would come to -1.
        Skip(12);
        EXPECT_EQ(lives.LivesCount(), 0) << settings;
        m_Levels.InterruptLevel();
        EXPECT_EQ(lives.LivesCount(), 0) << settings;
    }
}

TEST_F(LivesTest, ALevelStartedWithNoLifeLeftTakesNoneAndGivesNoneBack)
{
    // A cloud state loaded while the board was being prepared leaves no life for the level that starts.
    auto& lives = StartLives();
    Store<LivesUserModel>(R"({"Lives":0,"MaxLivesCount":5})");
    Reinitialize();
    Skip(1);
    // Both outcomes are tried, since a win returns the life at stake and a loss books it, and here
    // there is none to return or book.
    for (const bool won : {true, false}) {
        m_Levels.StartLevel();
        EXPECT_EQ(lives.LivesCount(), 0);
        if (won)
            m_Levels.Win();
        else
            m_Levels.InterruptLevel();
        EXPECT_EQ(lives.LivesCount(), 0) << (won ? "a win" : "a loss") << " gives back no life that was not taken";
    }
    Skip(5 * 360 + 1);
    EXPECT_EQ(lives.LivesCount(), 5);

    // The next level takes its life again.
    m_Levels.StartLevel();
    EXPECT_EQ(lives.LivesCount(), 4);
    m_Levels.Win();
    EXPECT_EQ(lives.LivesCount(), 5);
}

// Three missing lives at 100 coins each cost 300, so 299 coins are refused and one more buys the
// refill, leaving none. The last of the three returns after 3 * 360 = 1080 seconds.
TEST_F(LivesTest, MissingLivesAreBookedAndCanBeBought)
{
    auto& lives = StartLives();
    EXPECT_FALSE(lives.PurchaseLives());
    Rewards().Collect("Test_used", {{"Lives", -3}});
    Skip(1);
    EXPECT_EQ(SecondsUntil(lives.LifeLooseTime()), 1080);

    Coins().AddCoins("Test_reward", 299);
    EXPECT_FALSE(lives.PurchaseLives());
    Coins().AddCoins("Test_reward", 1);
    EXPECT_TRUE(lives.PurchaseLives());
    EXPECT_EQ(lives.LivesCount(), 5);
    EXPECT_EQ(Coins().CoinsAmount(), 0);
}

TEST_F(LivesTest, InfiniteLivesAddUpAndEndWithFullLives)
{
    auto& lives = StartLives();
    Rewards().Collect("Test_reward", {{"Lives", -10}, {"InfinityLives", 3600}});
    Skip(600);
    // Of the 3600 seconds 3000 are left, and the gift is added to the end already set, not counted
    // from now: 3000 + 1800 = 4800.
    lives.AddInfinityLivesSeconds("Gift_reward", 1800);
    EXPECT_EQ(m_Analytics.Last("balance_changed").at("diff"), R"({"Amount":{"new":4800,"old":3000}})");

    m_Levels.StartLevel();
    EXPECT_EQ(lives.LivesCount(), 0);
    m_Levels.InterruptLevel();
    // The level took nothing under infinite lives, and its end fills the count from 0 to 5.
    EXPECT_EQ(lives.LivesCount(), 5);

    m_Analytics.Clear();
    LoseLevel();
    m_Levels.StartLevel();
    EXPECT_EQ(m_Analytics.Events("balance_changed").size(), 3U);
    // Moves the clock one second past the 4800 without the Skip that follows. Until that Skip ends
    // the infinite lives, 1 second is still reported.
    m_Clock.Advance(4801);
    EXPECT_EQ(lives.InfinityLivesSecondsLeft(), 1);
    Skip(1);
    EXPECT_FALSE(lives.HasInfinityLives());
    EXPECT_EQ(lives.LivesCount(), 4) << "The level in progress still holds one";
}

// The settings' maximum of 5 exceeds the stored 4, so the start raises it and fills up the lives.
// Taking 10 from that maximum stops at 1, and the five lives stay although they now exceed it.
TEST_F(LivesTest, ARaisedMaximumRefillsAndALoweredOneTakesNoLives)
{
    Store<LivesUserModel>(R"({"Lives":1,"MaxLivesCount":4})");
    auto& lives = StartLives();
    EXPECT_EQ(lives.LivesCount(), 5);

    lives.AddMaxLives("Test_used", -10);
    EXPECT_EQ(lives.MaxLivesCount(), 1);
    EXPECT_EQ(lives.LivesCount(), 5);
}

TEST_F(LivesTest, WithoutUsableSettingsLivesStillReturnButAreNotForSale)
{
    auto& lives = StartLives();
    Coins().AddCoins("Test_reward", 1000);
    lives.AddLives("Test_used", -1);

    m_Config.Remove("Lives");
    EXPECT_EQ(lives.GetRefillCoinsPrice(), 0);
    // The player holds 1000 coins and the price reads 0, so a check of the coins alone would let
    // this through.
    EXPECT_FALSE(lives.PurchaseLives());

    m_Log.ExpectError("Can't read \"Lives\"");
    // A word in place of the number makes the whole record unreadable, yet the missing life still
    // has to return.
    m_Config.Set("Lives", R"({"CooldownSeconds": "soon"})");
    Skip(1);
    Skip(361);
    EXPECT_EQ(lives.LivesCount(), 5);
}

} // namespace
} // namespace Testing
