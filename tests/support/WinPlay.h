#pragma once

#include "support/GameDriver.h"

/// The way from a won level to what follows, by real taps. All of these throw `DriveException` when they can't.
///
///     WinLevel(*this);
///     GoToNextLevel(*this);
namespace Testing {

/// Waits for the win popup and taps through its sub-popups. Ends when its buttons "nextLevel" and "winLobby" are
/// there, or when it has closed by itself, as it does after the win that opens the leagues.
void SkipWinSequence(GameDriver& game);

/// Taps through the win popup, and through the lobby if it leads there, until the next level is on the screen.
void GoToNextLevel(GameDriver& game);

/// Taps through the win popup to the lobby. Leagues must be open.
void LeaveWinPopupForLobby(GameDriver& game);

/// Wins that many levels, and ends in the one after them.
void PlayThroughLevels(GameDriver& game, int count);

} // namespace Testing
