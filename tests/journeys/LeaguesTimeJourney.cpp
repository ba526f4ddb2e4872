/*
 * Plays a league's week against changes of the clock, a lost connection and a garden that has to
 * be downloaded. Each test starts at level 12, disturbs one of these and then compares what the
 * league services report or what the lobby shows. The services are looked up again on each call,
 * so no reference is carried over the quits and restarts in between.
 */
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/events/leagues/ILeaguesTimeService.h"
#include "game/features/events/leagues/LeaguesSmallServices.h"
#include "hosted/assetbundles/LocalAssetBundles.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

namespace Testing {
namespace {

using namespace Features::Leagues;

/// The league's week against the clocks, the connection and a garden that has to be fetched.
class LeaguesTimeJourney : public Journey {
protected:
    ILeaguesService& Leagues() { return Resolve<ILeaguesService>(); }
    std::int64_t SecondsLeft() { return Resolve<ILeaguesTimeService>().GetSecondsToLeagueFinish(); }
    std::vector<std::int64_t> Points()
    {
        std::vector<std::int64_t> points;
        for (const auto& participant : Leagues().GetParticipants())
            points.push_back(participant.Points());
        return points;
    }
};

TEST_F(LeaguesTimeJourney, SettingTheDevicesClockADayEitherWayInTheBackgroundOrClosedMovesNothingButSkippingDoes)
{
    StartAtLevel(*this, 12);
    const std::int64_t number = Leagues().GetLeagueNumber();
    const std::int64_t left = SecondsLeft();
    const auto points = Points();

    // Each pass tries two jumps: one while the game is in the background, then the opposite one
    // while it is closed. For 1 the clock goes a day ahead and then back, so the next pass begins
    // with the right time again.
    for (const int days : {1, -1}) {
        SCOPED_TRACE(days);
        Background();
        Clock.Utc = Clock.Utc.AddDays(days);
        Foreground();
        Wait(2);
        EXPECT_EQ(Leagues().GetLeagueNumber(), number);
        // The reference was read once before the loop, so the 60 seconds have to cover the time
        // that the waits and starts of both passes use up.
        EXPECT_NEAR(static_cast<double>(SecondsLeft()), static_cast<double>(left), 60);
        Quit();
        Clock.Utc = Clock.Utc.AddDays(-days);
        Start();
        EXPECT_NEAR(static_cast<double>(SecondsLeft()), static_cast<double>(left), 60);
    }
    EXPECT_EQ(Points(), points) << "the bots gain nothing from the device's clock";

    Quit();
    // Unlike setting Clock.Utc, this lets time really pass. Eight days are more than the league's
    // week, so one finish is certainly behind the player at the next start.
    Skip(8 * 24 * 3600);
    Start();
    EXPECT_EQ(Leagues().GetLeagueNumber(), number + 1);
}

TEST_F(LeaguesTimeJourney, OfflineTheRankingStaysAsItWasAndNoWarningIsPreparedAndOnlineItIsLiveAgain)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    Option("Apply User Move");
    SetOnline(false);
    Restart();
    // Read after the offline restart, so the eight hours are compared with a ranking that was
    // already offline.
    const int frozen = Leagues().GetSortedAndZonedParticipants().PlayerPosition();
    Skip(8 * 3600);
    Wait(40);
    EXPECT_EQ(Leagues().GetSortedAndZonedParticipants().PlayerPosition(), frozen) << "frozen offline";
    EXPECT_FALSE(Resolve<LeaguesRankLossWarningService>().RankLossWarningData()) << "no warning offline";

    SetOnline(true);
    Wait(2);
    EXPECT_GT(Leagues().GetSortedAndZonedParticipants().PlayerPosition(), 0) << "live again: the bots passed by";
}

TEST_F(LeaguesTimeJourney, AGardenOnItsWayShowsItsPercentAndAfterAFailureARetryFetchesIt)
{
    Hosted::LocalAssetBundles bundles;
    constexpr std::int64_t Second = Hosted::LocalAssetBundles::BytesPerSecond;
    // At BytesPerSecond this size takes a minute, which leaves time to see a percentage between
    // start and end. The last step asks for one second's worth, so the retry finishes well within
    // its 30 seconds.
    bundles.MakeRemote("Leagues/Garden/Bronze", {.Bytes = 60 * Second});
    // Has to be set before StartAtLevel, because the container is filled during the start. Binding
    // by reference lets the test change the bundle while the game is using it.
    Options.Prepare = [&](Container& services) {
        services.Bind<Hosted::LocalAssetBundles, Hosted::IAssetBundles>().FromReference(bundles).AsOverride();
    };
    m_Log.ExpectError("Max retries reached for the Leagues/Garden/Bronze");
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);

    Until([&] {
        const auto percent = TextOf("leaguesGardenPercent");
        // The check of the ending also rejects an empty text, which would otherwise count as
        // different from "0%".
        return percent != "0%" && percent.ends_with("%");
    });
    EXPECT_FALSE(Sees("leaguesGarden"));
    // Then the connection to the content server breaks.
    bundles.MakeRemote("Leagues/Garden/Bronze",
        {.Bytes = 60 * Second,
            .DownloadError = Hosted::AssetBundleError{Hosted::AssetBundleError::Kind::RemoteProvider, 503}});
    Until("leaguesGardenRetry", 60);

    bundles.MakeRemote("Leagues/Garden/Bronze", {.Bytes = Second});
    Tap("leaguesGardenRetry");
    Until("leaguesGarden", 30);
    EXPECT_FALSE(Sees("leaguesGardenRetry"));
}

} // namespace
} // namespace Testing
