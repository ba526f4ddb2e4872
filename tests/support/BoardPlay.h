#pragma once

#include "game/features/board/mahjonggame/views/MahjongGameZone.h"
#include "support/GameDriver.h"
#include "support/TestBoards.h"

/// Playing the board of the running game, by real taps. All of these throw `DriveException` when they can't.
///
///     StartAtLevel(*this, 5);
///     TapTile(*this, FreeTiles(*this).front());
///     WinLevel(*this);
namespace Testing {

/// Starts the game, which must not be running, as a player who has reached that level, and enters the board screen.
void StartAtLevel(GameDriver& game, int level);

/// Enters the board screen with these maps as the boards of the player's level, and waits for the entrance.
/// Starts the game if it is not running. A level in play is interrupted, with all that this costs.
void PlayMaps(GameDriver& game, const std::vector<MahjongDominoMap>& maps);

/// The board is on the screen, and each of its tiles takes taps.
bool IsBoardReady(Container& services);
/// The same for the board's view found before, as a script that asks at every frame does.
bool IsBoardReady(Container& services, const Ref<Features::MahjongGame::MahjongGameZone>& zone);
/// Waits until the board is on the screen and takes taps.
void UntilBoardReady(GameDriver& game);
/// Waits until no tile flies to the hand and no group is being cleared.
void UntilHandSettled(GameDriver& game);

/// Throw when the board screen is not shown.
Ref<Features::MahjongGame::MahjongGameZone> BoardView();
Ref<Features::MahjongGame::MahjongGameHand> HandView();

/// Copies of the rules' lists.
DominoList BoardTiles(GameDriver& game);
DominoList HandTiles(GameDriver& game);
/// The tiles that nothing covers, boxes apart.
DominoList FreeTiles(GameDriver& game);
DominoPtr TileAt(GameDriver& game, int x, int y, int layer = 0);

/// Waits for the board, and taps the tile; a covered one where it still shows.
void TapTile(GameDriver& game, DominoPtr tile);

/// Clears the board in play. Returns on the frame after the last tap, like the next two.
/// All three follow a tutorial, and claim a gift, that comes up on the way.
void WinBoard(GameDriver& game);
/// Clears boards until the level is won.
void WinLevel(GameDriver& game);
/// Picks tiles that don't match until the hand overflows.
void FillHand(GameDriver& game);

/// Throws unless every tile has its one button, where it belongs and in its colour, and there are no others.
/// Animations must have ended.
void CheckViewsEqualRules(GameDriver& game);

/// A line for each tile of the board, and one for the hand.
std::string DescribeBoard(GameDriver& game);

} // namespace Testing
