/*
 * Gives the drive tool its commands for the board: tapping tiles, playing to a goal, loading maps
 * and comparing the screen with the rules. Each handler reads its arguments from DriveArguments in
 * the order they were typed and passes the work to the shared play helpers. Wrong input is
 * reported by throwing DriveException.
 */
#include "support/BoardPlay.h"
#include "support/DriveCommands.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

void TapTileAt(GameDriver& game, DriveArguments& arguments)
{
    // Read in separate statements, because C++ doesn't fix the order in which a call's arguments
    // are evaluated.
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    const int layer = arguments.Integer();
    UntilBoardReady(game);
    TapTile(game, TileAt(game, x, y, layer));
}

void Autoplay(GameDriver& game, DriveArguments& arguments)
{
    // Without arguments the goal is "level". Only "levels" reads a second argument, its count.
    const std::string goal = arguments.IsEmpty() ? "level" : arguments.Word();
    if (goal == "level")
        WinLevel(game);
    else if (goal == "board")
        WinBoard(game);
    else if (goal == "lose")
        FillHand(game);
    else if (goal == "levels")
        PlayThroughLevels(game, arguments.Integer());
    else
        throw DriveException("The goal is level, board, lose or levels COUNT");
}

void RestartAtLevel(GameDriver& game, DriveArguments& arguments)
{
    // Read before quitting, so if the argument is unusable the game is still running.
    const int level = arguments.Integer();
    game.Quit();
    StartAtLevel(game, level);
}

void PlayMapFile(GameDriver& game, DriveArguments& arguments)
{
    const std::string file = arguments.Name();
    const auto text = Files::Read(file);
    if (!text)
        throw DriveException("Can't read " + file);
    PlayMaps(game, {Deserialize<MahjongDominoMap>(*text)});
}

void CheckBoard(GameDriver& game, DriveArguments&)
{
    const double end = Time::Now() + StageDriver::Patience;
    // The views may lag behind the rules while something moves, so a mismatch counts only once the
    // patience has run out; until then the check is repeated. The loop also ends, without failure,
    // when "exitLevel" can't be tapped.
    while (game.CanTap("exitLevel")) {
        try {
            // Returning from inside the loop is the success case: the views matched.
            return CheckViewsEqualRules(game);
        } catch (const DriveException&) {
            if (Time::Now() > end)
                throw;
        }
        game.Wait(0.25);
    }
}

} // namespace

// The second string names the arguments in the order in which the handler reads them.
DRIVE_COMMAND("tile", "X Y LAYER", "taps a tile of the board", TapTileAt)
DRIVE_COMMAND("board", "", "prints the board's tiles (X Y LAYER TYPE:ID) and the hand",
    [](GameDriver& game, DriveArguments& arguments) { arguments.Print(DescribeBoard(game)); })
DRIVE_COMMAND(
    "checkboard", "", "fails unless the board, if nothing covers it, comes to show what the rules hold", CheckBoard)
DRIVE_COMMAND("autoplay", "[level|board|lose|levels COUNT]",
    "taps until the level or board is won, the hand is full, or that many levels and their win popups are done",
    Autoplay)
DRIVE_COMMAND("next", "", "taps through the win popup to the next level",
    [](GameDriver& game, DriveArguments&) { GoToNextLevel(game); })
DRIVE_COMMAND("level", "NUMBER", "restarts the game with the player at that level", RestartAtLevel)
DRIVE_COMMAND("map", "FILE", "plays the filled map in that file", PlayMapFile)

} // namespace Testing
