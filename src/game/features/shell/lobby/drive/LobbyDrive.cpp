/*
 * Registers the `lobby` drive command, which hands over to `GoToLobby`.
 */
#include "support/DriveCommands.h"
#include "support/LobbyPlay.h"

namespace Testing {

DRIVE_COMMAND("lobby", "", "goes to the lobby", [](GameDriver& game, DriveArguments&) { GoToLobby(game); })

} // namespace Testing
