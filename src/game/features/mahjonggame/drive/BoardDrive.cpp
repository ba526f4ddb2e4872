/*
 * Registers text commands that drive a running game. A handler takes its arguments one after
 * another from DriveArguments and passes them to the shared play helpers. An unknown goal or an
 * unreadable file ends in a DriveException.
 */
#include "support/BoardPlay.h"
#include "support/DriveCommands.h"

namespace Testing {
namespace {

void TapTileAt(GameDriver& game, DriveArguments& arguments)
{
    // Separate statements fix the reading order X, Y, LAYER; inside one call the order of
    // evaluation would be unspecified.
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    const int layer = arguments.Integer();
    // The wait comes before the lookup, so TileAt searches a board that is ready.
    UntilBoardReady(game);
    TapTile(game, TileAt(game, x, y, layer));
}

void Autoplay(GameDriver& game, DriveArguments& arguments)
{
    // Without an argument the goal is the whole level.
    const std::string goal = arguments.IsEmpty() ? "level" : arguments.Word();
    if (goal == "level")
        WinLevel(game);
    else if (goal == "board")
        WinBoard(game);
    else if (goal == "lose")
        FillHand(game);
    else
        throw DriveException("The goal is level, board or lose");
}

void RestartAtLevel(GameDriver& game, DriveArguments& arguments)
{
    const int level = arguments.Integer();
    game.Quit();
    StartAtLevel(game, level);
}

void PlayMapFile(GameDriver& game, DriveArguments& arguments)
{
    const std::string file = arguments.Name();
    const auto text = Files::Read(file);
    // An unreadable file stops here, before the empty result could be dereferenced.
    if (!text)
        throw DriveException("Can't read " + file);
    PlayMaps(game, {Deserialize<MahjongDominoMap>(*text)});
}

} // namespace

DRIVE_COMMAND("tile", "X Y LAYER", "taps a tile of the board", TapTileAt)
DRIVE_COMMAND("board", "", "prints the board's tiles (X Y LAYER TYPE:ID) and the hand",
    [](GameDriver& game, DriveArguments& arguments) { arguments.Print(DescribeBoard(game)); })
DRIVE_COMMAND(
    "autoplay", "[level|board|lose]", "taps tiles until the level or board is won, or the hand is full", Autoplay)
DRIVE_COMMAND("level", "NUMBER", "restarts the game with the player at that level", RestartAtLevel)
DRIVE_COMMAND("map", "FILE", "plays the filled map in that file", PlayMapFile)

} // namespace Testing
