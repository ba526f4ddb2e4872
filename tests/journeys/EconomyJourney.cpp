#include "engine/core/SignalBus.h"
#include "game/features/currencycoins/ICurrencyCoinsService.h"
#include "game/features/lives/ILivesService.h"
#include "game/features/rewardanimations/IRewardAnimationService.h"
#include "game/features/rewardanimations/RewardAnimationConstants.h"
#include "game/features/rewardanimations/views/RewardAnimationContainer.h"
#include "game/features/winstreak/IWinStreakService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"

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

    /// Grants rewards as a feature does that is about to show them flying.
    void CollectForFlight(const RewardsList& rewards)
    {
        Resolve<RewardAnimations::IRewardAnimationService>().SetHasAnimation(true);
        Resolve<IRewardsService>().Collect("Gift_reward", rewards);
    }
};

TEST_F(EconomyJourney, ALevelTakesALifeAndAWinReturnsItAndPays)
{
    Start();
    UntilBoardReady(*this);
    EXPECT_EQ(Lives().LivesCount(), 4);
    EXPECT_EQ(TextOf("coins"), "300");

    WinLevel(*this);
    EXPECT_EQ(Lives().LivesCount(), 5);
    EXPECT_EQ(Coins(), 320);
    EXPECT_THAT(BalanceReasons(),
        ::testing::IsSupersetOf({"InitialAmount_reward", "LivesGameStarted_used", "LivesGameEnded_reward"}));
    EXPECT_EQ(std::ranges::count(BalanceReasons(), "Level_reward"), 1);
}

TEST_F(EconomyJourney, AGameKilledInMidLevelLosesTheStreakAndGetsItsLifeBackOnTime)
{
    StartAtLevel(*this, 7);
    Option("WinStreak", "2");
    Restart();
    UntilBoardReady(*this);
    EXPECT_EQ(Resolve<WinStreak::IWinStreakService>().CurrentStreak(), 2);
    const int lives = Lives().LivesCount();
    const int cooldown = Lives().LivesCooldownSeconds();

    Kill();
    Start();
    UntilBoardReady(*this);
    EXPECT_EQ(Resolve<WinStreak::IWinStreakService>().CurrentStreak(), 0);
    EXPECT_EQ(Lives().LivesCount(), lives - 1);

    Skip(cooldown);
    Wait(1.1);
    EXPECT_EQ(Lives().LivesCount(), 4) << "All but the one at stake";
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
    Wait(0.7);
    EXPECT_THAT(TextOf("coins"), ::testing::Not(::testing::AnyOf("300", "1,300")));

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
    popup.Require<RewardAnimations::RewardAnimationContainer>()->Animate(rewards, {"Too", "Few"});
    Wait(0.5);
    popup.Destroy();
    Frames(2);
    EXPECT_EQ(TextOf("coins"), "325");
    EXPECT_FALSE(Resolve<RewardAnimations::IRewardAnimationService>().HasAnimation());
    Wait(2);
    EXPECT_EQ(TextOf("coins"), "325");
}

} // namespace
} // namespace Testing
