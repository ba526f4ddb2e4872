/*
 * Plays through the daily ad progress feature in the lobby: watching ads makes chests claimable,
 * and claimed chests pay rewards. Payments are read from the balance analytics, not from the
 * screen, so a double payment would show up as a repeated chest number. The first test covers the
 * level gate, counting, a restart and the end of the day; the second covers failing ads and a day
 * with all chests claimed.
 */
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "support/AdPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

#include <QQuickItem>

namespace Testing {
namespace {

using Features::Lobby::EnterToLobbyReason;
using testing::ElementsAre;

class AdsDailyProgressJourney : public Journey {
protected:
    /// The chests paid so far, by their number.
    std::vector<int> PaidChests() const
    {
        // Numbers keep the order of the analytics events, so the tests can check payment order as
        // well as count.
        std::vector<int> chests;
        for (const auto& change : Analytics("balance_changed")) {
            if (change.at("reason") == "AdsDailyProgress_reward")
                chests.push_back(Json::Parse(change.at("extraParams"))["reward_point"].AsInt());
        }
        return chests;
    }

    void WatchOwnAd()
    {
        UntilAdReady(*this, "ads_panel_daily_progr");
        Tap("AdsDailyProgressWatch");
        WatchAd(*this);
    }

    void WatchBoosterAd()
    {
        // This ad belongs to another place and is started through the service, which shows that
        // ads from outside the popup count too.
        UntilAdReady(*this, "get_booster");
        Resolve<Kestrel::Template::Advertising::IAdvertisingService>().ShowPlace("get_booster");
        WatchAd(*this);
    }

    /// Closes the other popups that the lobby shows on the way in.
    void UntilOwnPopup()
    {
        // The condition is tried repeatedly; closing a popup returns false so that the next try
        // looks at what appeared behind it.
        Until([this] {
            if (Sees("AdsDailyProgressPopup"))
                return true;
            if (CanTap("close"))
                Tap("close");
            return false;
        });
    }
};

TEST_F(AdsDailyProgressJourney, FromLevelTwentyEveryAdFillsTheChestsWhichPayOnce)
{
    // One level below the opening level, after a second in which the icon could have appeared.
    StartInLobby(*this, 19);
    Wait(1);
    EXPECT_FALSE(Sees("AdsDailyProgressIcon"));

    StartInLobby(*this, 20);
    UntilOwnPopup();
    WatchOwnAd();
    Until("AdsDailyProgressClaim0");
    Snap("ads-daily-claim.png");
    Tap("AdsDailyProgressClaim0");
    UntilGone("AdsDailyProgressClaim0");
    EXPECT_THAT(PaidChests(), ElementsAre(0));
    Tap("close");
    CloseDuePopups(*this);

    const SceneObject icon = Until("AdsDailyProgressIcon");
    EXPECT_LT(icon.WorldPosition().x(), 540) << "in the left column";
    WatchBoosterAd();
    WatchBoosterAd();
    Tap("AdsDailyProgressIcon");
    Until("AdsDailyProgressClaim1");
    // The marker rides on the end of the fill: three ads of eight.
    Wait(1);
    // The position is the bar's centre, so subtracting 0.5 measures from its left edge. Three of
    // eight is 0.375, taken as 0.38: on a bar 500 wide the fill ends 60 left of the centre, or 190
    // from the left edge.
    const SceneObject bar = Find("AdsDailyProgressBar");
    const double fillEnd = bar.WorldPosition().x() + bar.Item()->width() * (0.38 - 0.5);
    EXPECT_NEAR(Find("AdsDailyProgressMarker").WorldPosition().x(), fillEnd, 2);
    Tap("close");

    // The second chest is claimable but deliberately left unclaimed here, so the end of the day
    // has something to pay.
    Kill();
    StartInLobby(*this);
    CloseDuePopups(*this);
    EXPECT_THAT(PaidChests(), ElementsAre(0)) << "nothing is paid twice";

    // The window ends in the lobby: the reached chest is paid, and the next day begins with nothing reached.
    Skip(24 * 3600);
    Until([this] { return PaidChests().size() == 2; });
    EXPECT_THAT(PaidChests(), ElementsAre(0, 1));
    Tap("AdsDailyProgressIcon");
    Until("AdsDailyProgressPopup");
    Snap("ads-daily-popup.png");
    Wait(0.5);
    // The first chest was claimed yesterday and is not reached today, so there is nothing to tap.
    EXPECT_FALSE(CanTap("AdsDailyProgressClaim0"));
}

TEST_F(AdsDailyProgressJourney, WithEveryChestClaimedTheIconIsShadedAndFailingAdsChangeNothing)
{
    // The config has to be in place before the lobby starts. With a daily limit of 1 and a count
    // of 1 for all four chests, a single ad makes them all claimable and also uses up the day.
    Config("AdsDailyProgress", R"({"OpenAtLvl": 20, "DailyLimitAds": 1, "AdsCountProgress": [1, 1, 1, 1],
        "LobbyIconPosition": 40, "EmergencyReward": {"Coins": 5}, "AutoOpenSettings": {"Places": ["EnterLobby"]},
        "Levels": [{"LevelFrom": 1, "Chests": [[{"Weight": 1, "Rewards": {"Coins": 10}}],
            [{"Weight": 1, "Rewards": {"Coins": 20}}], [{"Weight": 1, "Rewards": {"Coins": 30}}],
            [{"Weight": 1, "Rewards": {"Coins": 40}}]]}]})");
    StartInLobby(*this, 20);
    UntilOwnPopup();

    // Failure is switched on before the tap and off again afterwards, since the same place must
    // then show a real ad.
    AdMediation(*this).FailShows = true;
    UntilAdReady(*this, "ads_panel_daily_progr");
    Tap("AdsDailyProgressWatch");
    Wait(3);
    EXPECT_FALSE(CanTap("AdsDailyProgressClaim0")) << "a failed ad is no step";
    AdMediation(*this).FailShows = false;

    WatchOwnAd();
    Tap("AdsDailyProgressClaim0");
    Tap("AdsDailyProgressClaim1");
    Tap("AdsDailyProgressClaim2");
    Tap("AdsDailyProgressClaim3");
    // Waits for four payments before comparing, so the order check does not run on a partial list.
    Until([this] { return PaidChests().size() == 4; });
    EXPECT_THAT(PaidChests(), ElementsAre(0, 1, 2, 3));
    Until("No more videos today");
    Snap("ads-daily-no-more.png");
    Tap("close");
    Until("AdsDailyProgressShade");
    EXPECT_TRUE(Find("AdsDailyProgressShade").IsActive());
}

} // namespace
} // namespace Testing
