/*
 * Checks lives, coins and the win streak against time, restarts, clock changes and reward flights.
 * Balances come from the services, their causes from balance_changed events, and the counters from
 * the text on screen, which may lag behind the balance while coins fly. Tests that need such a lag
 * mark the grant as animated first and fire the flight afterwards. Clock.Utc is changed directly
 * to imitate a player setting the clock, whereas Skip stands for time that really passes.
 */
#include "engine/core/SignalBus.h"
#include "engine/device/Preferences.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/common/rewardanimations/RewardAnimationConstants.h"
#include "game/features/common/rewardanimations/views/RewardAnimationContainer.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/levelend/winstreak/IWinStreakService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using namespace Features;

class EconomyJourney : public Journey {
protected:
    Lives::ILivesService& Lives() { return Resolve<Lives::ILivesService>(); }
    std::int64_t Coins() { return Resolve<CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(); }

    std::vector<std::string> BalanceReasons() const
    {
        std::vector<std::string> reasons;
        for (const auto& event : Analytics("balance_changed"))
            reasons.push_back(event.at("reason"));
        return reasons;
    }

    /// The coins that each won level paid, in order.
    std::vector<std::int64_t> LevelCoins() const
    {
        std::vector<std::int64_t> paid;
        for (const auto& event : Analytics("balance_changed")) {
            // A level's reward can touch other models as well, so only changes of the coins model
            // are kept.
            if (event.at("reason") != "Level_reward" || event.at("model") != "CurrencyCoinsUserModel")
                continue;
            // The event holds both amounts, not the gain: old 300 and new 320 give 20.
            const Json amount = Json::Parse(event.at("diff"))["Amount"];
            paid.push_back(amount["new"].AsLong() - amount["old"].AsLong());
        }
        return paid;
    }

    /// Grants rewards as a feature does that is about to show them flying.
    void CollectForFlight(const RewardsList& rewards)
    {
        // Set before the grant, since the counter is then expected to keep the old amount until
        // the coins land.
        Resolve<RewardAnimations::IRewardAnimationService>().SetHasAnimation(true);
        Resolve<IRewardsService>().Collect("Gift_reward", rewards);
    }
};

TEST_F(EconomyJourney, ALevelTakesALifeAndAWinReturnsItAndPays)
{
    Start();
    UntilBoardReady(*this);
    // One of the five lives is at stake while the level is open, and the win hands it back.
    EXPECT_EQ(Lives().LivesCount(), 4);
    EXPECT_EQ(TextOf("coins"), "300");

    WinLevel(*this);
    EXPECT_EQ(Lives().LivesCount(), 5);
    EXPECT_EQ(Coins(), 320);
    EXPECT_THAT(BalanceReasons(),
        ::testing::IsSupersetOf({"InitialAmount_reward", "LivesGameStarted_used", "LivesGameEnded_reward"}));
    // Counted on its own, because a superset check ignores extra entries and could not show a
    // double payment.
    EXPECT_EQ(std::ranges::count(BalanceReasons(), "Level_reward"), 1);
}

TEST_F(EconomyJourney, AGameKilledInMidLevelLosesTheStreakAndGetsItsLifeBackOnTime)
{
    StartAtLevel(*this, 7);
    Option("WinStreak", "2");
    Restart();
    UntilBoardReady(*this);
    EXPECT_EQ(Resolve<WinStreak::IWinStreakService>().CurrentStreak(), 2);
    // Noted with a level open, so the life at stake is already taken off.
    const int lives = Lives().LivesCount();
    const int cooldown = Lives().LivesCooldownSeconds();

    Kill();
    Start();
    UntilBoardReady(*this);
    EXPECT_EQ(Resolve<WinStreak::IWinStreakService>().CurrentStreak(), 0);
    // The killed level's life is not handed back at the start and the new level takes another,
    // hence one fewer than before.
    EXPECT_EQ(Lives().LivesCount(), lives - 1);

    Skip(cooldown);
    Wait(1.1);
    EXPECT_EQ(Lives().LivesCount(), 4) << "All but the one at stake";
}

TEST_F(EconomyJourney, EachWinOfAStreakMultipliesItsLevelsOwnCoinsAndNotWhatTheWinBeforePaid)
{
    StartAtLevel(*this, 7);
    UntilBoardReady(*this);
    Option("WinStreak", "2");
    Restart();
    // Levels 7 to 9 pay 20 coins each, by the streak's multipliers for its third, fourth and fifth win.
    for (int win = 0; win < 3; ++win) {
        WinLevel(*this);
        GoToNextLevel(*this);
    }
    // The base of 20 times 2, 2.5 and 3. Multiplying what the win before had paid would give 40
    // times 2.5, so 100 instead of 50, for the second.
    EXPECT_THAT(LevelCoins(), ::testing::ElementsAre(40, 50, 60));
}

TEST_F(EconomyJourney, SettingTheClockWhileTheGameIsInFrontGivesNoLifeAndTakesNone)
{
    StartInLobby(*this);
    // With two lives missing, a life wrongly given would show; at the full count it could not.
    Resolve<IRewardsService>().Collect("Test_used", {{"Lives", -2}});
    Wait(1.1);
    const int lives = Lives().LivesCount();
    // A day ahead, a day behind, then back to the right time: the three jumps add up to zero.
    for (const double jump : {86400.0, -2 * 86400.0, 86400.0}) {
        Clock.Utc = Clock.Utc.AddSeconds(jump);
        Wait(2);
        EXPECT_EQ(Lives().LivesCount(), lives) << jump;
        // Two lives are missing, so the wait for full lives may not exceed two cooldowns, even
        // after the clock was set back.
        EXPECT_LE(Lives().LifeLooseTime() - Resolve<Kestrel::Platform::AppTime::IAppTimeService>().GetCurrentTime(),
            2.0 * Lives().LivesCooldownSeconds());
    }
    Skip(Lives().LivesCooldownSeconds());
    Wait(1.1);
    EXPECT_EQ(Lives().LivesCount(), lives + 1);
}

TEST_F(EconomyJourney, FlyingCoinsAreCountedWhenTheyLand)
{
    Start();
    UntilBoardReady(*this);
    const QPointF counterPlace = Find("coins").WorldPosition();

    const RewardsList rewards{{"Coins", 1000}};
    CollectForFlight(rewards);
    Resolve<SignalBus>().Fire(RewardAnimations::RewardAnimationSignals::FlyAnimation{rewards});
    Wait(0.7);
    EXPECT_TRUE(Sees("rewardFlight"));
    EXPECT_EQ(TextOf("coins"), "300");
    // By now the count is running, so the text is neither the old amount nor the final one.
    Wait(0.7);
    EXPECT_THAT(TextOf("coins"), ::testing::Not(::testing::AnyOf("300", "1,300")));

    // Charged in the middle of the count, which must still end on the balance: 300 + 1000 - 50 =
    // 1250, not the 1300 it was heading for.
    Resolve<CurrencyCoins::ICurrencyCoinsService>().TryChargeCoins("Test_used", 50);
    Wait(1);
    EXPECT_EQ(TextOf("coins"), "1,250");
    EXPECT_FALSE(Sees("rewardFlight"));
    EXPECT_EQ(Find("coins").WorldPosition(), counterPlace);
}

TEST_F(EconomyJourney, TheCounterEndsOnTheBalanceWhenTheFlightsScreenCloses)
{
    Start();
    UntilBoardReady(*this);
    const SceneObject popup = Instantiate("Features/Rewards/Controls/RewardFlightLayer");

    const RewardsList rewards{{"Coins", 25}, {"InfinityLives", 60}, {"Undo", 1}};
    CollectForFlight(rewards);
    // Two names for three rewards: the flight has to cope with a list that is too short.
    popup.Require<RewardAnimations::RewardAnimationContainer>()->Animate(rewards, {"Too", "Few"});
    Wait(0.5);
    // Destroyed in mid-flight. The counter must then show 300 + 25 at once, and the later check
    // makes sure that the coins are not added again.
    popup.Destroy();
    Frames(2);
    EXPECT_EQ(TextOf("coins"), "325");
    EXPECT_FALSE(Resolve<RewardAnimations::IRewardAnimationService>().HasAnimation());
    Wait(2);
    EXPECT_EQ(TextOf("coins"), "325");
}

TEST_F(EconomyJourney, TheEndOfACountDoesNotGiveTheNextFlightsCoinsAway)
{
    StartInLobby(*this);
    const auto fly = [this] {
        Resolve<SignalBus>().Fire(RewardAnimations::RewardAnimationSignals::FlyAnimation{{{"Coins", 100}}});
    };
    CollectForFlight({{"Coins", 100}});
    fly();

    // The flight has ended, and the count has not.
    Wait(1.8);
    // The balance is already 500, but these coins have not flown, so the first count must end on
    // 400.
    CollectForFlight({{"Coins", 100}});
    Wait(1);
    EXPECT_EQ(TextOf("coins"), "400");

    fly();
    Wait(2.2);
    EXPECT_EQ(TextOf("coins"), "500");
}

TEST_F(EconomyJourney, TheCounterAndThePopupFollowTheLivesThroughARestartAndASleep)
{
    StartInLobby(*this);
    Option("Lives", "2");
    Wait(1.1);
    Kill();
    // A life takes 900 seconds to grow, so the 2 become 3 while the game is closed and the next
    // countdown has just begun.
    Skip(900);
    StartInLobby(*this);
    EXPECT_EQ(TextOf("livesCount"), "3");
    EXPECT_THAT(TextOf("nextLife"), ::testing::StartsWith("14:"));

    Tap("lives");
    Until("3/5");
    Skip(900);
    Until("4/5", 1.5);
    Tap("refill");
    EXPECT_TRUE(Sees("5/5"));
    // Refilling the one missing life took 40 of the 300 coins.
    EXPECT_EQ(Coins(), 260);
    EXPECT_EQ(std::ranges::count(BalanceReasons(), "RefillLivesForCoins_used"), 1);

    Lives().AddInfinityLivesSeconds("Gift_reward", 26 * 3600);
    // The hours run on past 24 instead of turning into days.
    Until("LivesPopup > 25:59:58");
    EXPECT_TRUE(Sees("infiniteLives"));

    // Not by its button: the popup's updates must end all the same.
    Resolve<Kestrel::Platform::PopupManager::IPopupManager>().ClosePopup("Lives/MainPopup");
    UntilGone("LivesPopup");
    Skip(26 * 3600);
    Until("Full", 1.5);
}

TEST_F(EconomyJourney, TheHeartBreaksOnlyForALifeJustLostInAnyTimeZone)
{
    Clock.Offset = TimeSpan::FromHours(5.5);
    StartInLobby(*this, 2);
    const auto lose = [this] {
        Tap("play");
        UntilBoardReady(*this);
        ExitLevel(*this);
    };

    lose();
    EXPECT_TRUE(Find("lobby").Find("brokenHeart").IsActive());
    // The lobby is entered again as after a defeat, but a minute later and with no new loss, so
    // the heart stays whole.
    Skip(60);
    GoToLobby(*this, Lobby::EnterToLobbyReason::AfterDefeat);
    EXPECT_FALSE(Find("lobby").Find("brokenHeart").IsActive());

    Lives().AddInfinityLivesSeconds("Gift_reward", 3600);
    // Leaving a level costs nothing while lives are infinite, so no heart breaks.
    lose();
    EXPECT_FALSE(Find("lobby").Find("brokenHeart").IsActive());
}

TEST_F(EconomyJourney, APlayerSavedWithFewerThanNoLivesStartsInTheLobby)
{
    m_Log.ExpectError("The stored Lives of LivesUserModel is negative (-1) and is kept as zero");
    Launch();
    // Written to the store directly and saved, so that the restart reads the model back with the
    // negative count.
    Preferences::SetString("UserModel-LivesUserModel", R"({"Lives": -1, "MaxLivesCount": 5})");
    Preferences::Save();
    Restart();
    UntilLobbyReady(*this);
    EXPECT_EQ(Lives().LivesCount(), 0);
}

TEST_F(EconomyJourney, SettingsGiveTheFirstCoinsOnceAndMayHideTheBoardsCounter)
{
    Config("CurrencyCoins", R"({"InitialAmount": 500})");
    Config("CoinsCounterGameplay", "{}");
    Start();
    UntilBoardReady(*this);
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(Sees("coins"));

    // A balance of zero must not be taken for a new player, who would get the 500 again.
    Option("Coins", "0");
    Restart();
    EXPECT_EQ(Coins(), 0);
}

} // namespace
} // namespace Testing
