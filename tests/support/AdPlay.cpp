/*
 * Lets a test wait for, watch or close a full-screen sample ad by what the screen shows, with both
 * endings sharing one wait.
 */
#include "support/AdPlay.h"

#include "kestrel/template/advertising/IAdvertisingService.h"
#include "support/DriveCommands.h"

namespace Testing {
namespace {

constexpr auto Ad = "sampleAd";

void UntilAnswered(GameDriver& game)
{
    game.UntilGone(Ad);
    // Three more frames after the ad has gone leave time for its caller to be answered.
    game.Frames(3);
}

} // namespace

void UntilAdReady(GameDriver& game, const std::string& place)
{
    const auto& service = game.Resolve<Kestrel::Template::Advertising::IAdvertisingService>();
    game.Until([&] { return service.IsPlaceCanBeDisplayed(place); }, GameDriver::Patience, "an ad for " + place);
}

void WatchAd(GameDriver& game)
{
    // Without this wait, an ad that has yet to appear would already count as gone.
    game.Until(Ad);
    UntilAnswered(game);
}

void CloseAdEarly(GameDriver& game)
{
    game.Tap("closeAd");
    UntilAnswered(game);
}

bool SeesAd(const GameDriver& game)
{
    return game.Sees(Ad);
}

bool SeesBanner(const GameDriver& game)
{
    return game.Sees("sampleBanner");
}

Hosted::AdMediation::LocalAdMediation& AdMediation(const GameDriver& game)
{
    return game.Resolve<Hosted::AdMediation::LocalAdMediation>();
}

DRIVE_COMMAND(
    "watchad", "", "watches the advertisement to its end", [](GameDriver& game, DriveArguments&) { WatchAd(game); })

} // namespace Testing
