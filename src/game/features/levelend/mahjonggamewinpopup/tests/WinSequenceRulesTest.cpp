/*
 * Checks which offers and ads a win leads to, with the ad service and the conditions replaced by
 * scripted ones. The offer tests write their settings as JSON through `Publish`, whose update
 * makes the configs read them again, and then question the configs or the service built on them.
 * The interstitial test drives its service directly and compares the ordered list of places that
 * `ScriptedAds` collected. The multiplier test is plain arithmetic and shares nothing with the
 * others.
 */
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdsConfigs.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdsService.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdvertisingService.h"
#include "game/features/levelend/mahjonggamewinpopup/RewardAmounts.h"
#include "kestrel/template/advertising/EmptyAdvertisingService.h"
#include "support/EconomyTest.h"

namespace Testing {
namespace {

using namespace Features::MahjongGameWinPopup;
using namespace Kestrel::Template::Advertising;
using namespace Kestrel::Template::Conditions;
using testing::ElementsAre;
using testing::IsEmpty;

// Hands back `Result` in a task that is already finished, so a test can await a show without a
// real ad, and keeps the places in the order they were shown.
struct ScriptedAds : EmptyAdvertisingService {
    bool IsPlaceCanBeDisplayed(const std::string&) const override { return IsReady; }
    Task<AsyncAdvertisingShowResult> ShowPlace(std::string place, CallbackWithReward) override
    {
        Shown.push_back(place);
        return TaskFromResult(Result);
    }

    bool IsReady = true;
    AsyncAdvertisingShowResult Result = AsyncAdvertisingShowResult::Shown;
    std::vector<std::string> Shown;
};

/// Only the condition "yes" holds.
struct LiteralConditions : IConditionsService {
    void RegisterVariableProvider(IConditionVariableProvider&) override {}
    void UnregisterVariableProvider(IConditionVariableProvider&) override {}
    void RegisterVariablesContainer(IConditionVariablesContainer&) override {}
    void UnregisterVariablesContainer(IConditionVariablesContainer&) override {}
    bool IsConditionMet(const std::string& condition) const override { return condition == "yes"; }
    bool IsAnyConditionMet(const ConditionsList& list) const override
    {
        // An empty list counts as met, and one "yes" is enough: ["no", "yes"] holds, ["no"] does
        // not.
        return list.empty() || std::ranges::count(list, "yes") > 0;
    }
};

class WinOfferRulesTest : public EconomyTest {
protected:
    WinOfferRulesTest() { m_Configs.Init(); }

    // `sets` is raw JSON that lands between the brackets of the array, so it may be empty or hold
    // several sets parted by commas. The doubled braces are how `Format` writes a single one.
    void Publish(std::string_view sets)
    {
        m_Config.Set("WinSequenceRewardedAds", Format(R"({{"TimerSeconds": 4, "SettingsSets": [{0}]}})", sets));
        m_Config.Update();
    }

    // Publishes one set without conditions or lower bounds, so that a test varies nothing but the
    // chance and the alternatives. The default chance of 1 keeps luck out of it.
    void PublishRewards(std::string_view alternatives, float chance = 1)
    {
        Publish(Format(R"({{"Levels": [{{"Difficulties": [{{"ChanceToShow": {0}, "RewardsWithWeight": [{1}]}}]}}]}})",
            chance, alternatives));
    }

    // The order of these members matters: they are initialised as declared, and the configs and
    // the service are built from the ones above them.
    ScriptedAds m_Ads;
    LiteralConditions m_Conditions;
    MahjongGameWinPopupAdsConfigs m_Configs{m_Config, m_Conditions};
    MahjongGameWinPopupAdsService m_Service{m_Configs, Rewards(), m_Ads};
};

TEST_F(WinOfferRulesTest, TheFirstSetThatAppliesIsReadByLevelAndDifficultyAndStaysWhenNoneDoes)
{
    Publish(R"({"AvailabilityConditions": ["no"], "Levels": [{"Difficulties": [{"ChanceToShow": 1}]}]},
        {"AvailabilityConditions": ["no", "yes"], "Levels": [
            {"LevelFrom": 2, "Difficulties": [{"LevelDifficultyTypeFrom": 0, "ChanceToShow": 0.25}]},
            {"LevelFrom": 20, "Difficulties": [{"LevelDifficultyTypeFrom": 1, "ChanceToShow": 0.5},
                                               {"LevelDifficultyTypeFrom": 3, "ChanceToShow": 0.75}]}]})");
    // The first set is ruled out by "no", so the second is read. Level 19 still belongs to the
    // entry from 2 and gives 0.25, while level 25 belongs to the one from 20, where difficulty 2
    // falls under "from 1" and gives 0.5. Level 1 lies below every entry and gives 0. So does
    // level 25 with difficulty 0: it does not fall back to the entry from level 2, which would
    // have given 0.25.
    const std::tuple<int, int, float> cases[] = {{1, 1, 0}, {19, 3, 0.25}, {25, 2, 0.5}, {20, 3, 0.75}, {25, 0, 0}};
    for (const auto& [level, difficulty, chance] : cases)
        EXPECT_EQ(m_Configs.GetChanceToShow(level, difficulty), chance) << level << " " << difficulty;

    // No set applies now, so the chance of 0.5 read before must survive the update.
    Publish(R"({"AvailabilityConditions": ["no"]})");
    EXPECT_EQ(m_Configs.GetChanceToShow(25, 2), 0.5);
    EXPECT_EQ(m_Configs.GetAwaitTimerSeconds(), 4);

    // The error has to be announced before the update that logs it. A number in place of a set
    // makes the whole config invalid, and unlike the case above the old values are dropped.
    m_Log.ExpectError("WinSequenceRewardedAds");
    Publish("7");
    EXPECT_FALSE(m_Configs.IsValid());
    EXPECT_EQ(m_Configs.GetAwaitTimerSeconds(), -1);
    EXPECT_FALSE(m_Service.IsCanShowAds(25, 2));
    EXPECT_EQ(m_Service.GetReward(25, 2), nullptr);
}

TEST_F(WinOfferRulesTest, TheOfferNeedsItsChanceAndAnAd)
{
    // With 1000 independent draws at 0.3 the count has a standard deviation of about 14.5, so a
    // tolerance of 80 is more than five of them and chance alone hardly ever fails the test.
    PublishRewards("", 0.3f);
    int offers = 0;
    for (int win = 0; win < 1000; ++win)
        offers += m_Service.IsCanShowAds(1, 1);
    EXPECT_NEAR(offers, 300, 80);

    // A chance of 1 leaves the missing ad as the one reason to refuse.
    PublishRewards("");
    m_Ads.IsReady = false;
    EXPECT_FALSE(m_Service.IsCanShowAds(1, 1));
}

TEST_F(WinOfferRulesTest, OnlyAWatchedAdGrantsAndOnlyTheFirstRewardOfAnAlternative)
{
    // No alternative at all and a chosen alternative without rewards must both come out as null.
    for (const auto* nothing : {"", R"({"Weight": 1, "Rewards": []})"}) {
        PublishRewards(nothing);
        EXPECT_EQ(m_Service.GetReward(1, 1), nullptr);
    }

    PublishRewards(R"({"Weight": 1, "Rewards": [{"Coins": 50}, {"Coins": 7}]})");
    const RewardPtr reward = m_Service.GetReward(1, 1);
    // The same reward goes through both failed shows and is then granted below, so a failed show
    // must neither pay it nor use it up.
    for (const auto result : {AsyncAdvertisingShowResult::NotShown, AsyncAdvertisingShowResult::ShownWithoutReward}) {
        m_Ads.Result = result;
        EXPECT_FALSE(Await(m_Service.ShowRewardedAds(reward)));
    }
    EXPECT_EQ(Coins().CoinsAmount(), 0);

    Rewards().OnRewardsCollected.Subscribe(this, [](const std::string& reason, const auto&, const Json& extra) {
        EXPECT_EQ(reason, "Advertising");
        EXPECT_EQ(extra.AsString(), "win_sequence");
    });
    m_Ads.Result = AsyncAdvertisingShowResult::Shown;
    EXPECT_TRUE(Await(m_Service.ShowRewardedAds(reward)));
    // 50 and not 57: the second reward of the alternative is left out.
    EXPECT_EQ(Coins().CoinsAmount(), 50);
    EXPECT_EQ(m_Ads.Shown.back(), "win_sequence");
}

TEST(RewardAmountsTest, AMultiplierThatIsTakenOutAndAppliedAgainGivesWhatWasPaid)
{
    // Products such as 7 * 1.33 = 9.31 are not whole, yet each amount from 0 to 120 must come back
    // exactly.
    for (const float factor : {1.f, 1.1f, 1.33f, 1.5f, 2.5f}) {
        for (int amount = 0; amount <= 120; ++amount)
            ASSERT_EQ(AmountBeforeMultiplier(MultiplyAmount(amount, factor), factor), amount) << factor;
    }
}

// Answers for the places in `Covered`, which may be several flags joined, and notes each place it
// is asked about. It refuses just while `Passes` is false.
struct Veto : IMahjongGameWinPopupAdvertisingCondition {
    Veto(MahjongGameWinPopupAdvertisingPlaces places, bool passes) : Covered(places), Passes(passes) {}

    MahjongGameWinPopupAdvertisingPlaces Places() const override { return Covered; }
    bool TryPass(MahjongGameWinPopupAdvertisingPlaces place) override
    {
        Asked.push_back(place);
        return Passes;
    }

    MahjongGameWinPopupAdvertisingPlaces Covered;
    bool Passes;
    std::vector<MahjongGameWinPopupAdvertisingPlaces> Asked;
};

using WinInterstitialsTest = RuleTest;

TEST_F(WinInterstitialsTest, EachMomentTriesItsPlaceUnlessAConditionOrTheSubPopupsTypeRulesItOut)
{
    using enum MahjongGameWinPopupAdvertisingPlaces;
    using Type = MahjongGameWinPopupSubPopupsTypes;
    ScriptedAds ads;
    Veto first(GoToLobby, false);
    Veto second(GoToLobby | AfterAllSubPopupActionEnded, true);
    MahjongGameWinPopupAdvertisingService service(ads, {&first, &second});
    service.Init();

    // The first condition refuses the lobby, and the second is then not asked about it, though it
    // covers that place too. The next call does reach the second condition, which passes, so it is
    // the sub-popup's type that stops the ad there.
    service.GoToLobby();
    service.AfterAllSubPopupActionEnded(Type::PreLeagues);
    service.BeforeSubPopupIsHidden(Type::LeagueProgress);
    EXPECT_THAT(ads.Shown, IsEmpty());
    EXPECT_THAT(second.Asked, ElementsAre(AfterAllSubPopupActionEnded));

    // Nothing stands in the way of the next five calls, and each adds one place. The sixth comes
    // when no ad is ready and adds none, hence five names for six calls.
    first.Passes = true;
    service.EmotionEnded();
    service.AfterAllSubPopupActionEnded(Type::LeagueProgress);
    service.BeforeSubPopupIsHidden(Type::PreLeagues);
    service.GoToNextLevel();
    service.GoToLobby();
    ads.IsReady = false;
    service.EmotionEnded();
    EXPECT_THAT(ads.Shown,
        ElementsAre("round_compl_before_win", "round_compl_after_reward", "round_compl_after_reward",
            "round_compl_after_win", "round_compl_after_win"));
}

} // namespace
} // namespace Testing
