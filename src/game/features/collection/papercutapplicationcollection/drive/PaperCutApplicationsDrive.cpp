/*
 * Adds two commands for driving the running game: one goes from the lobby to the picture
 * collection, the other sets the star balance from its argument.
 */
#include "support/DriveCommands.h"
#include "support/LobbyPlay.h"

namespace Testing {

DRIVE_COMMAND(
    "pictures", "", "goes to the picture collection through the lobby's button", [](GameDriver& game, DriveArguments&) {
        GoToLobby(game);
        CloseDuePopups(game);
        game.Tap("pictureCollectionButton");
        game.Until("paperCutApplications");
    })

DRIVE_COMMAND("stars", "AMOUNT", "sets the collection's stars",
    [](GameDriver& game, DriveArguments& arguments) { game.Option("ApplicationPointsAmount", arguments.Word()); })

} // namespace Testing
