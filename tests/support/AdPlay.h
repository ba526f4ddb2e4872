#pragma once

#include "hosted/admediation/LocalAdMediation.h"
#include "support/GameDriver.h"

/// The sample advertisements of the running game. An ad that is left alone ends by itself within seconds.
///
///     UntilAdReady(*this, "get_booster");
///     Tap("watchAd");
///     WatchAd(*this);
namespace Testing {

/// Waits until the place can be displayed.
void UntilAdReady(GameDriver& game, const std::string& place);

/// These wait for a full-screen ad, and return once whoever asked for it has been answered.
void WatchAd(GameDriver& game);
void CloseAdEarly(GameDriver& game);

bool SeesAd(const GameDriver& game);
bool SeesBanner(const GameDriver& game);

/// The stand-in, to make trouble with: `AdMediation(*this).FailShows = true`.
Hosted::AdMediation::LocalAdMediation& AdMediation(const GameDriver& game);

} // namespace Testing
