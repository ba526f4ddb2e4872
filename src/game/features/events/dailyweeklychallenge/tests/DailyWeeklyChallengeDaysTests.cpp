/*
 * Checks how a day's access, stars and rewards behave, how the seven days add up to week rewards,
 * and what a change of week does to all of them. Tests start the services with Boot, report stars
 * through Earn and move time by changing m_Clock.Utc. A new week begins in these tests when
 * RefreshChallengeState or Reinitialize follows the clock change. Payments are read back from the
 * recorded balance_changed events, so their order and number are checked as well as the coin
 * total.
 */
#include "game/features/events/dailyweeklychallenge/tests/DailyWeeklyChallengeTestFixture.h"

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"

namespace Testing {
namespace {

using namespace Features::DailyWeeklyChallenge;
using enum DailyWeeklyChallengeLevelAccessType;
using enum DailyWeeklyChallengeWeekRewardType;
using ::testing::ElementsAre;

// Gives each balance_changed event with this reason as the change in amount followed by its extra
// parameters. The diff and extraParams fields hold JSON as text, so both are parsed first. A
// balance that goes from 30 to 45 for one star reads 15 {"dwc_stars":1}.
std::vector<std::string> Payments(const RecordedAnalytics& analytics, std::string_view reason)
{
    std::vector<std::string> paid;
    for (const auto& event : analytics.Events("balance_changed")) {
        if (event.at("reason") != reason)
            continue;
        const Json diff = Json::Parse(event.at("diff"))["Amount"];
        paid.push_back(Format(
            "{0} {1}", diff["new"].AsLong() - diff["old"].AsLong(), Json::Parse(event.at("extraParams")).Dump()));
    }
    return paid;
}

TEST_F(DailyWeeklyChallengeTest, ADayIsFreeOnceAndEarlierDaysNeedAnAd)
{
    Boot();
    // Day indexes count from zero: two days after the Monday start, day 2 is the newest and day 0
    // has passed.
    m_Clock.Utc = m_Clock.Utc.AddDays(2);
    EXPECT_EQ(m_Days->GetLevelAccessType(2), Play) << "the newest day";
    EXPECT_EQ(m_Days->GetLevelAccessType(0), PlayWithAd);
    // -1 stands for a day not started yet. The first increase brings the attempt to 0, as day 2
    // shows below.
    EXPECT_EQ(m_Days->GetLevelAttempt(0), -1);

    m_Challenge->SetSelectedLevel(2);
    m_Days->IncreaseAttemptsForCurrentLevel();
    m_Days->UseFreeGame(2);
    EXPECT_EQ(m_Days->SelectedLevelAttempt(), 0);
    EXPECT_EQ(m_Days->GetLevelAccessType(2), Retry);
    m_Clock.Utc = m_Clock.Utc.AddDays(1);
    EXPECT_EQ(m_Days->GetLevelAccessType(2), Retry) << "once started, also when no longer the newest";

    // The debug switch outranks both results seen above: day 0 no longer needs an ad, and day 2
    // goes from Retry back to Play.
    m_Container.Resolve<IDailyWeeklyChallengeDaysDebugger>().SetAbilityToPlayWithoutAd(true);
    EXPECT_EQ(m_Days->GetLevelAccessType(0), Play);
    EXPECT_EQ(m_Days->GetLevelAccessType(2), Play);
}

TEST_F(DailyWeeklyChallengeTest, StarsNeverGoDownAndEachReportIsAnnounced)
{
    Boot();
    std::vector<int> reports;
    // Day and stars are packed into one number, so day 3 with 2 stars would be 32. Day 0 leaves
    // just the stars.
    m_Days->CurrentDayStarsUpdated.Subscribe(this, [&](int day, int stars) { reports.push_back(day * 10 + stars); });
    m_Challenge->SetSelectedLevel(0);
    m_Days->SetCurrentDayCollectedStars(1);
    m_Days->SetCurrentDayCollectedStars(2);
    // Clears the flag after the two improving reports, so the check below sees only what the third
    // one does.
    m_Days->ResetHasCollectedStarChanges(0);
    m_Days->SetCurrentDayCollectedStars(1);
    EXPECT_EQ(m_Days->GetCurrentDayCollectedStars(), 2);
    EXPECT_FALSE(m_Days->GetHasCollectedStarChanges(0)) << "a report that improves nothing";
    EXPECT_THAT(reports, ElementsAre(1, 2, 1));
    EXPECT_FALSE(m_Days->IsAllStarsCollected(0));
}

TEST_F(DailyWeeklyChallengeTest, AStarsRewardIsPaidOnceWithItsNumber)
{
    Boot();
    Earn(0, 2);
    EXPECT_TRUE(m_Days->IsDayRewardAvailable(0, 0));
    EXPECT_TRUE(m_Days->IsDayRewardAvailable(0, 1));
    EXPECT_FALSE(m_Days->IsDayRewardAvailable(0, 2));
    // Star indexes are one lower than star counts: index 1 is the second star, worth 30 coins
    // here. The repeated call must neither pay nor throw.
    m_Days->CollectDayReward(0, 1);
    m_Days->CollectDayReward(0, 1);
    EXPECT_FALSE(m_Days->IsDayRewardAvailable(0, 1));
    EXPECT_EQ(CoinsOwned(), 30);

    // Whatever the views left unpaid is paid at the next refresh, star by star.
    Earn(3, 2);
    // Day 0 still owes its first star (15) and day 3 owes both of its stars (30 and 60). The
    // refresh goes day by day and skips the 30 already paid, so the total is 30 + 15 + 30 + 60 =
    // 135. Day 3 is paid although Monday has unlocked only day 0.
    m_Challenge->RefreshChallengeState();
    EXPECT_THAT(Payments(m_Analytics, "DWCIntermediate_reward"),
        ElementsAre(
            R"(30 {"dwc_stars":2})", R"(15 {"dwc_stars":1})", R"(30 {"dwc_stars":1})", R"(60 {"dwc_stars":2})"));
    EXPECT_EQ(CoinsOwned(), 135);
}

TEST_F(DailyWeeklyChallengeTest, RewardsListsRepeatTheirLastEntries)
{
    m_Config.Set("DWCLevelRewards", R"({"RewardsData": [{"WeekId": -1, "Data": [
        {"Level": 1, "RewardsList": [{"Rewards": [{"Coins": 1}]}, {"Rewards": [{"Coins": 2}]}]},
        {"Level": 5, "RewardsList": [{"Rewards": [{"Coins": 5}]}]}]}]})");
    Boot();
    // Star index 2 is past day 0's two entries and takes the last one, 2 coins. Day 6 is level 7,
    // past the last listed level 5, and takes that level's only entry, 5 coins.
    EXPECT_EQ(m_Days->GetDayRewardsList(0, 2).Rewards.at(0)->Amount, 2);
    EXPECT_EQ(m_Days->GetDayRewardsList(6, 0).Rewards.at(0)->Amount, 5);
}

TEST_F(DailyWeeklyChallengeTest, ARewardThatCantBeLookedUpStaysToBePaid)
{
    Boot();
    Earn(0, 1);
    m_Config.Set("DWCLevelRewards", R"({"RewardsData": []})");
    // The star must still be unmarked when the lookup throws. Marking it as paid first would lose
    // the reward.
    EXPECT_THROW(m_Days->CollectDayReward(0, 0), InvalidOperationException);
    EXPECT_TRUE(m_Days->IsDayRewardAvailable(0, 0));

    m_Config.Remove("DWCLevelRewards");
    m_Config.Set("DWCLevelRewards", *TestConfigService().GetDataString("DWCLevelRewards"));
    m_Days->CollectDayReward(0, 0);
    EXPECT_EQ(CoinsOwned(), 15);
}

TEST_F(DailyWeeklyChallengeTest, ANewWeekEmptiesTheDaysAndTheNoAdsGames)
{
    Boot();
    Rewards().Collect("Shop_reward", {{"DWCNoAds", 1}});
    Rewards().Collect("Shop_reward", {{"DWCNoAds", 5}});
    // Grants do not add up: 1 and then 5 leaves 5, not 6.
    EXPECT_EQ(Stored<CurrencyDailyWeeklyChallengeModel>(), R"({"m_Amount":5})");
    EXPECT_TRUE(m_Days->HasNoAdsGame());
    m_Clock.Utc = m_Clock.Utc.AddDays(1);
    EXPECT_EQ(m_Days->GetLevelAccessType(0), Play) << "no ad while no-ads games are held";
    Earn(0, 3);

    // Eight days after the start the week is over. Emptying the no-ads games is itself recorded as
    // a balance change, with the reason NewWeekStarted.
    m_Clock.Utc = m_Clock.Utc.AddDays(7);
    m_Challenge->RefreshChallengeState();
    EXPECT_FALSE(m_Currency->IsNoAdsPresent());
    EXPECT_EQ(m_Days->GetCollectedStarsByDayIndex(0), 0);
    EXPECT_TRUE(m_Days->HasFreeGame(0));
    EXPECT_EQ(m_Analytics.Last("balance_changed").at("reason"), "NewWeekStarted");
}

// A kill after any write of a week's end finds the old week whole or the new one empty: a new start beside the old
// week's stars and marks would show them again and never pay the new week's.
TEST_F(DailyWeeklyChallengeTest, ANewWeekReachesTheDiskTogetherWithItsEmptiedDaysAndWeekRewards)
{
    const Files::TemporaryFolder folder;
    OpenDevice({.DataDir = folder.Path()});
    Boot();
    // Every day gets a star, and one day reward and one week reward are collected, so the old week
    // has both stars and marks that could be carried over.
    m_ChallengeDebug->SetAllDaysAvailable(true);
    for (int day = 0; day < 7; ++day)
        Earn(day, 1);
    m_Days->CollectDayReward(0, 0);
    m_Weeks->CollectWeekReward(OneStar);
    const std::string oldWeek = Stored<Model>();
    std::vector<std::string> carried;
    const Owner watch;
    // Reads all three stores back at each reported write. A state is kept as a failure when the
    // stored week has changed while a star or a collected week reward is still there.
    Preferences::Written().Subscribe(&watch, [&] {
        const Json days = Json::Parse(Stored<DailyWeeklyChallengeDaysServiceStorage>());
        const Json weeks = Json::Parse(Stored<DailyWeeklyChallengeWeeksServiceStorage>());
        bool isEmpty = true;
        for (const Json& day : days["m_DaysData"].Elements())
            isEmpty = isEmpty && day["StarCollected"].AsInt() == 0;
        for (const Json& reward : weeks["m_WeekRewardsData"].Elements())
            isEmpty = isEmpty && !reward["IsCollected"].AsBool();
        if (Stored<Model>() != oldWeek && !isEmpty)
            carried.push_back(Format("{0} {1} {2}", Stored<Model>(), days.Dump(), weeks.Dump()));
    });
    m_Clock.Utc = m_Clock.Utc.AddDays(7);
    m_Challenge->RefreshChallengeState();
    EXPECT_THAT(carried, ::testing::IsEmpty());
    // Without this check, a week that never changed would also leave the list empty and pass.
    EXPECT_NE(Stored<Model>(), oldWeek);
    EXPECT_EQ(m_Days->GetCollectedStarsByDayIndex(0), 0);
    EXPECT_FALSE(m_Weeks->GetWeekRewardCollected(OneStar));
}

TEST_F(DailyWeeklyChallengeTest, WeekRewardsCountTheDaysOfEachStarAndPayOnce)
{
    Boot();
    m_ChallengeDebug->SetAllDaysAvailable(true);
    for (int day = 0; day < 6; ++day)
        Earn(day, 3);
    // Six days have three stars by now. With the flag cleared, a seventh day of two stars
    // completes the one-star and two-star rewards but must leave the three-star count at 6 and its
    // flag down.
    m_Weeks->ResetFinishedDaysInWeekRewardChangedFlag(ThreeStars);
    Earn(6, 2);
    EXPECT_TRUE(m_Weeks->IsWeekRewardAvailable(OneStar));
    EXPECT_TRUE(m_Weeks->IsWeekRewardAvailable(TwoStars));
    EXPECT_EQ(m_Weeks->GetFinishedDaysInWeekReward(ThreeStars), 6);
    EXPECT_FALSE(m_Weeks->IsFinishedDaysInWeekRewardChanged(ThreeStars));

    Earn(6, 3);
    EXPECT_TRUE(m_Weeks->IsFinishedDaysInWeekRewardChanged(ThreeStars));
    m_Weeks->CollectWeekReward(ThreeStars);
    m_Weeks->CollectWeekReward(ThreeStars);
    EXPECT_TRUE(m_Weeks->GetWeekRewardCollected(ThreeStars));
    EXPECT_THAT(Payments(m_Analytics, "DWCWeekly_reward"), ElementsAre(R"(600 {"dwc_stars":3})"));
}

TEST_F(DailyWeeklyChallengeTest, TheWeeksEndPaysWhatWasEarnedFromTheStoredStars)
{
    Boot();
    m_ChallengeDebug->SetAllDaysAvailable(true);
    for (int day = 0; day < 7; ++day)
        Earn(day, 1);
    m_Weeks->CollectWeekReward(OneStar);

    // A state loaded from elsewhere, in which every day has two stars, and whose week is over.
    auto stored = Json::Parse(Stored<DailyWeeklyChallengeDaysServiceStorage>());
    for (auto& day : stored["m_DaysData"].Elements())
        day["StarCollected"] = 2;
    Store<DailyWeeklyChallengeDaysServiceStorage>(stored.Dump());
    m_Clock.Utc = m_Clock.Utc.AddDays(8);
    Reinitialize();

    // Earn gave each day one star only, so the 300 coins for two stars can come only from the
    // edited store. The one-star reward was collected before the week ended and is not paid again.
    EXPECT_THAT(
        Payments(m_Analytics, "DWCWeekly_reward"), ElementsAre(R"(150 {"dwc_stars":1})", R"(300 {"dwc_stars":2})"));
    EXPECT_EQ(m_Weeks->GetFinishedDaysInWeekReward(OneStar), 0) << "the new week starts empty";
}

} // namespace
} // namespace Testing
