#pragma once

#include "support/GameDriver.h"

/// Losing and leaving a level of the running game, by real taps.
///
///     LoseLevel(*this);
///     GiveUp(*this);
///     TryAgain(*this);
namespace Testing {

/// Fills the hand and waits for its popup. Follows the tutorial that comes before it.
void LoseLevel(GameDriver& game);
/// Takes the revive that is offered, watching its ad if it has one, and waits until the board takes taps.
void Revive(GameDriver& game);
/// Taps through the hint pages of the open popup until it has closed, or an interstitial covers it.
void GiveUp(GameDriver& game);
/// Restarts the level from the restart popup and waits until the board takes taps.
void TryAgain(GameDriver& game);
/// Leaves by the board's exit button, giving up if asked, and waits for the lobby.
void ExitLevel(GameDriver& game);

} // namespace Testing
