/*
 * Plays the challenge's week through the lobby's popup and compares what the screen shows with
 * what the challenge's services hold and how often the analytics report a payment. Stars can be
 * set straight through the services, which spares the tests seven played days, while time passes
 * by skipping the clock. Each test starts its own game in the lobby at level 15, and the popup is
 * opened only once the popups that are due are closed. The download tests build on the same steps,
 * but first point the week at levels the server holds and then make that server stall, refuse or
 * fail.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "engine/scene/Button.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "hosted/contentserver/ContentServer.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

namespace Testing {
namespace {

using namespace Features::DailyWeeklyChallenge;

// In seconds, 86400, as the clock's AddSeconds takes them; 7 * Day is 604800.
constexpr double Day = 24 * 3600;

/// The week as the clock moves on: days that open, weeks that end and pay what they owe, the rewards of a whole week,
/// and days whose files only the content server holds.
class ChallengeWeekJourney : public Journey {
protected:
    IDailyWeeklyChallengeService& Challenge() { return Resolve<IDailyWeeklyChallengeService>(); }
    IDailyWeeklyChallengeDaysService& Days() { return Resolve<IDailyWeeklyChallengeDaysService>(); }

    /// From the lobby, past what it shows by itself.
    void OpenWeek()
    {
        CloseDuePopups(*this);
        Tap("dwcOpen");
        Until("DwcPopup");
        Until("dwcClose");
        // Callers go on with Sees and Tap straight after this, so the pause gives the popup time
        // to settle.
        Wait(1.5);
    }

    void CloseWeek()
    {
        Tap("dwcClose");
        UntilLobbyReady(*this);
    }

    /// Stars as a played day leaves them, before its win popup has paid them.
    void EarnStars(int dayIndex, int stars)
    {
        // The stars' setter takes no day and writes to the current one, so the day has to be
        // selected first. The selection stays on the last day passed in.
        Challenge().SetSelectedLevel(dayIndex);
        Days().SetCurrentDayCollectedStars(stars);
    }

    /// From a fresh install at the challenge's level, a star on every day of the week, none of them paid yet.
    void StartWithAStarOnEveryDay()
    {
        StartInLobby(*this, 15);
        CloseDuePopups(*this);
        // Opens days 1 to 6 on the Monday the clock starts on. The option stays on until a test
        // turns it off.
        Option("All days available", "true");
        for (int day = 0; day < 7; ++day)
            EarnStars(day, 1);
    }

    // Counts payments, not amounts: seven rewards for one reason give 7, whatever each was worth.
    // The count covers the whole test, a Kill and Start included, so a reward paid again after a
    // restart would raise it.
    std::size_t Paid(std::string_view reason)
    {
        std::size_t paid = 0;
        for (const auto& event : Analytics("balance_changed"))
            paid += event.at("reason") == reason;
        return paid;
    }
};

// The journeys' clock starts on a Monday at ten, two hours after the week's restart, so day 1 opens in fourteen hours.
TEST_F(ChallengeWeekJourney, ADayOpensWithTheTimeServersClockInTheOpenPopupAndTheDevicesClockMovesNothing)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    OpenWeek();
    EXPECT_TRUE(Sees("dwcPlay0"));
    EXPECT_TRUE(Sees("dwcLocked1"));

    // The shifts add up: the clock stands two days ahead, then two days behind, and the two days
    // added after the loop bring it back to where it began.
    for (const double shift : {2 * Day, -4 * Day}) {
        Clock.Utc = Clock.Utc.AddSeconds(shift);
        Wait(2);
        EXPECT_TRUE(Sees("dwcLocked1")) << "after the device's clock moved by " << shift << " s";
        EXPECT_EQ(Challenge().GetUnlockedDays(), 1);
    }
    Clock.Utc = Clock.Utc.AddSeconds(2 * Day);

    // Ten o'clock plus fourteen hours is midnight; the extra second puts the clock past the
    // boundary.
    Skip(14 * 3600 + 1);
    // Has to stay shorter than the unlocking animation, or the lock would already be gone at the
    // next check.
    Wait(0.2);
    EXPECT_TRUE(Sees("dwcLocked1")) << "the lock opens in an animation";
    Until("dwcActive1", 5);
    Until("dwcPlay1");
    Snap("challenge-week-popup.png");
    EXPECT_FALSE(Sees("dwcLocked1"));
    EXPECT_EQ(Challenge().GetUnlockedDays(), 2);
    EXPECT_TRUE(Sees("dwcLocked2"));

    CloseWeek();
    OpenWeek();
    EXPECT_TRUE(Sees("dwcActive1")) << "and stays open";
}

TEST_F(ChallengeWeekJourney, PastTheWeeksEndTheIconStartsANewWeekThatPaysWhatTheOldOneOwedOnce)
{
    StartWithAStarOnEveryDay();
    EXPECT_EQ(Paid("DWCIntermediate_reward"), 0U);
    // With the option still on, the new week would show all its days open, and the checks for one
    // unlocked day and a locked day 1 would fail.
    Option("All days available", "false");

    // Lands on the next Monday at ten, so just the first day of the new week is open.
    Skip(7 * Day);
    OpenWeek();
    // The clock starts on Monday the fifth of January, in ISO week 2, as the first of January is
    // then a Thursday and belongs to week 1; seven days on is week 3.
    EXPECT_EQ(Challenge().CurrentWeekIndex(), 3) << "the ISO week of Monday the twelfth of January";
    EXPECT_EQ(Challenge().GetUnlockedDays(), 1);
    EXPECT_TRUE(Sees("dwcLocked1"));
    EXPECT_EQ(Days().GetCollectedStarsByDayIndex(0), 0) << "fresh days";
    EXPECT_EQ(Paid("DWCIntermediate_reward"), 7U) << "each day's star";
    EXPECT_EQ(Paid("DWCWeekly_reward"), 1U) << "the one-star week's reward";
    CloseWeek();

    // The debt has to be settled in what the game stored, not just in memory: a new start that
    // opens the same week may add nothing to either count.
    Kill();
    Start();
    UntilLobbyReady(*this);
    CloseDuePopups(*this);
    OpenWeek();
    EXPECT_EQ(Paid("DWCIntermediate_reward"), 7U);
    EXPECT_EQ(Paid("DWCWeekly_reward"), 1U);
}

TEST_F(ChallengeWeekJourney, AStarOnEveryDayLightsTheBadgeAndTheClaimPaysOnce)
{
    StartWithAStarOnEveryDay();
    // The stars were set through the services while the lobby was already up, so it is entered
    // again before its badge is looked for.
    GoToLobby(*this);
    CloseDuePopups(*this);
    Until("dwcOpen > 1");

    OpenWeek();
    Tap("dwcClaimOneStar");
    Until("dwcWeekRewardOneStar > Claimed");
    // Leaves time for a second payment to arrive, which the count would then show as 2.
    Wait(2);
    EXPECT_EQ(Paid("DWCWeekly_reward"), 1U);
    EXPECT_FALSE(Sees("dwcClaimTwoStars")) << "a week of two stars a day is not reached";
    CloseWeek();
    EXPECT_FALSE(Sees("dwcOpen > 1"));

    OpenWeek();
    EXPECT_TRUE(Sees("dwcWeekRewardOneStar > Claimed"));
    EXPECT_FALSE(Sees("dwcClaimOneStar"));
    EXPECT_EQ(Paid("DWCWeekly_reward"), 1U);
}

TEST_F(ChallengeWeekJourney, WithoutAConnectionEveryDaySaysSoAndComesBack)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    Option("All days available", "true");
    OpenWeek();
    // The connection drops while the popup is open, so the days have to change in place, without a
    // reopening.
    SetOnline(false);
    for (int day = 0; day < 7; ++day)
        Until(Format("dwcOffline{0}", day));
    EXPECT_FALSE(Sees("dwcPlay0"));

    SetOnline(true);
    // With every day open the last one, day 6, has the plain play button, while day 0 counts as an
    // earlier day.
    Until("dwcPlay6");
    Snap("challenge-week-offline.png");
    EXPECT_TRUE(Sees("dwcPlayAd0")) << "an earlier day, after an ad";
    EXPECT_FALSE(Sees("dwcOffline0"));
}

TEST_F(ChallengeWeekJourney, AnEarlierDayStartsAfterAnAdAndAPlayedDayReplaysAfterOne)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    // Makes it Tuesday: day 1 is the current day and day 0 an earlier one that costs an ad.
    Skip(Day);
    OpenWeek();
    Until("dwcPlay1");
    UntilAdReady(*this, "dwc_start");
    Tap("dwcPlayAd0");
    WatchAd(*this);
    Until("DwcTimerPopup");
    Snap("challenge-week-timer.png");
    Tap("dwcGo");
    UntilBoardReady(*this);
    Tap("dwcExit");
    Until("DwcInterruptionPopup");
    Snap("challenge-week-interruption.png");
    Tap("dwcGiveUp");
    Tap("dwcDecline");
    Until("DwcPopup");

    // Giving up is enough to count as played: day 0 now offers a replay, which has an ad placement
    // of its own.
    Until("dwcReplay0");
    UntilAdReady(*this, "dwc_replay");
    Tap("dwcReplay0");
    WatchAd(*this);
    Until("DwcTimerPopup");
}

TEST_F(ChallengeWeekJourney, TheLevelScreensStarsShowWhatTheyPayInABubble)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    OpenWeek();
    Tap("dwcPlay0");
    Tap("dwcGo");
    UntilBoardReady(*this);
    Tap("dwcBarStar0");
    Until("dwcBarStarHint0 > 15");
    EXPECT_FALSE(Sees("dwcBarStarHint1")) << "one bubble, of the star tapped";
    // The bubble goes by itself within five seconds, with no further tap.
    UntilGone("dwcBarStarHint0", 5);
    Tap("dwcBarStar2");
    Until("dwcBarStarHint2 > 45");
    Snap("challenge-week-star-hint.png");
}

TEST_F(ChallengeWeekJourney, AFullHandIsRevivedByTheMagnetAndShortOfCoinsTheShopOpensOverThePopup)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    auto& coins = Resolve<Features::CurrencyCoins::ICurrencyCoinsService>();
    OpenWeek();
    Tap("dwcPlay0");
    Tap("dwcGo");
    UntilBoardReady(*this);
    FillHand(*this);
    Until("DwcInterruptionPopup");
    EXPECT_EQ(TextOf("dwcRevivePrice"), "100");
    // Read before the tap, since the revive itself takes the coins.
    const auto before = coins.CoinsAmount();
    Tap("dwcRevive");
    UntilGone("DwcInterruptionPopup");
    EXPECT_EQ(coins.CoinsAmount(), before - 100);
    EXPECT_EQ(Paid("Revive_used"), 1U);

    // Empties the balance, so that the second revive, at 200, can't be paid. The charge has its
    // own reason and stays out of the Revive_used count.
    ASSERT_TRUE(coins.TryChargeCoins("Test_spend", coins.CoinsAmount()));
    UntilBoardReady(*this);
    FillHand(*this);
    Until("DwcInterruptionPopup");
    EXPECT_EQ(TextOf("dwcRevivePrice"), "200");
    Tap("dwcRevive");
    Until("shop");
    EXPECT_TRUE(Sees("DwcInterruptionPopup")) << "the shop opens over it";
    UntilAdReady(*this, "shop_free_coins");
    Tap("shop > watch");
    WatchAd(*this);
    // The balance was brought to zero above, so any coin has to come from the ad.
    Until([&] { return coins.CoinsAmount() > 0; }, 10, "coins from the ad");
    EXPECT_EQ(Paid("Revive_used"), 1U) << "nothing more paid yet";
}

// Each map of a day is taller than the view: the board slides to show its lowest rows, also those of the next map.
TEST_F(ChallengeWeekJourney, EveryMapOfADaySlidesIntoView)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    OpenWeek();
    Tap("dwcPlay0");
    Tap("dwcGo");
    // Counts the tiles whose centre lies inside the board's area; a tile without a button is
    // passed over. Area and tiles are looked up at each call, so the same lambda serves the second
    // map.
    const auto tilesInView = [&] {
        const QRectF view = Until("dwcBoardArea").WorldRect();
        int count = 0;
        for (const auto& tile : BoardTiles(*this)) {
            if (const auto button = BoardView()->FindButton(tile))
                count += view.contains(button->Object().WorldRect().center());
        }
        return count;
    };
    for (int map = 0; map < 2; ++map) {
        UntilBoardReady(*this);
        // Gives the board time to finish its slide before the tiles are counted.
        Wait(3.5);
        EXPECT_GT(tilesInView(), 6) << "map " << map;
        EXPECT_LT(tilesInView(), static_cast<int>(BoardTiles(*this).size())) << "taller than the view";
        if (map == 0)
            WinBoard(*this);
    }
}

/// A week pointed at the version that only the content server holds.
class ChallengeDownloadJourney : public ChallengeWeekJourney {
protected:
    // Called once the lobby is up and before the week is opened. MinLevel matches the level 15 the
    // tests start at, and dwc2 is also the folder the downloaded levels are stored in.
    void PointTheWeekAtTheServersVersion()
    {
        Config("DWCLevels", R"({"MinLevel": 15, "StartingDayOfWeekData": {"Day": "Monday", "Time": "00:00"},
            "LevelsData": [{"WeekId": -1, "Data": {"LevelsVersionPlatforms": {"Android": "dwc2"},
                "MapsConfigVersionPlatforms": {"Android": "dwc2"}}}]})");
    }

    // Faults are set by address, outside the fixture, so one left by a test, even one stopped by a
    // failed ASSERT, is cleared here before the game is torn down.
    void TearDown() override
    {
        Http::SetFault(Hosted::ContentServer::Address, Http::Fault::None);
        ChallengeWeekJourney::TearDown();
    }
};

TEST_F(ChallengeDownloadJourney, TheFirstTapDownloadsTheDayWhichThenPlaysOffline)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    PointTheWeekAtTheServersVersion();
    // Holds the download open, so the loading state is sure to be seen; clearing the fault lets
    // the day arrive.
    Http::SetFault(Hosted::ContentServer::Address, Http::Fault::Stall);
    OpenWeek();
    Tap("dwcPlay0");
    Until("dwcLoading0");
    Http::SetFault(Hosted::ContentServer::Address, Http::Fault::None);
    Until("DwcTimerPopup", 30);
    Tap("dwcGo");
    UntilBoardReady(*this);
    Tap("dwcExit");
    Until("DwcInterruptionPopup");
    Tap("dwcGiveUp");
    Tap("dwcDecline");
    Until("DwcPopup");
    CloseWeek();

    // The stored files serve the next start, with the server out of reach (a fault lasts until a restart).
    Restart();
    // Set after the restart, which would have cleared it, and before the week opens, so that
    // nothing can be fetched anew.
    Http::SetFault(Hosted::ContentServer::Address, Http::Fault::Refuse);
    UntilLobbyReady(*this);
    CloseDuePopups(*this);
    // The day was given up before the restart and would otherwise ask for an ad to be replayed.
    Option("Ability to Play without AD", "true");
    OpenWeek();
    Tap("dwcPlay0");
    Until("DwcTimerPopup", 30);
    Tap("dwcGo");
    UntilBoardReady(*this);
}

// As on the real clock, the week fetches its days' files once its screen is up behind it, before any day is tapped.
TEST_F(ChallengeDownloadJourney, TheOpenWeekFetchesItsDaysAheadSoADayPlaysWithoutTheServer)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    PointTheWeekAtTheServersVersion();
    Stage::Current().Incubator().SetSharesFrames(true);
    Tap("dwcOpen");
    // CanTap is asked first, so the button is looked up only once it is there.
    Until([&] { return CanTap("dwcClose") && Find("dwcClose").Require<Engine::Button>()->IsInteractable(); }, 30);
    Wait(3);
    // From here nothing more can be downloaded: the tap succeeds only if the day's files came
    // during the wait.
    Http::SetFault(Hosted::ContentServer::Address, Http::Fault::Refuse);
    Tap("dwcPlay0");
    Until("DwcTimerPopup", 30);
}

TEST_F(ChallengeDownloadJourney, AFailingServerReturnsTheDayToItsStartAndThePopupStaysUsable)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    PointTheWeekAtTheServersVersion();
    m_Log.AllowError("Max retries reached");
    // Set before the week opens, so that fetching ahead fails as well and can't hand the tap a
    // stored day.
    Http::SetFault(Hosted::ContentServer::Address, Http::Fault::ServerError);
    OpenWeek();
    Tap("dwcPlay0");
    Until("dwcPlay0", 30);
    EXPECT_FALSE(Sees("DwcTimerPopup"));
    EXPECT_FALSE(Sees("dwcLoading0"));

    // The popup has stayed open since the failure, and the same button has to work again.
    Http::SetFault(Hosted::ContentServer::Address, Http::Fault::None);
    Tap("dwcPlay0");
    Until("DwcTimerPopup", 30);
    Tap("dwcGo");
    UntilBoardReady(*this);
}

TEST_F(ChallengeDownloadJourney, ADamagedStoredDayIsFetchedAgain)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    PointTheWeekAtTheServersVersion();
    OpenWeek();
    Tap("dwcPlay0");
    Until("DwcTimerPopup", 30);
    const auto stored = DataFolder::Persistent() / "Levels/dwc2/1.json";
    // Proves the path before it is damaged; with a wrong one the write below would just create a
    // file that nobody reads.
    ASSERT_TRUE(Files::Read(stored).has_value());
    // The game is stopped before its file is changed, so the next start has to read the damaged
    // copy from disk.
    Quit();
    Files::Write(stored, R"({"Cut":)");

    // The damaged copy can't be played, and is removed as the week opens; the tap fetches the day again.
    m_Log.AllowError("Level 1 can't be loaded");
    Start();
    UntilLobbyReady(*this);
    Option("Ability to Play without AD", "true");
    OpenWeek();
    Tap("dwcPlay0");
    Until("DwcTimerPopup", 30);
    EXPECT_NE(Files::Read(stored).value_or(""), R"({"Cut":)");
}

} // namespace
} // namespace Testing
