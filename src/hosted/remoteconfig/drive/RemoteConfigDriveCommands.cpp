/*
 * Registers a drive command whose first word is the key; the rest goes on as the JSON text.
 */
#include "support/DriveCommands.h"

namespace Testing {

DRIVE_COMMAND("config", "KEY JSON", "publishes a hosted setting and has the game apply it",
    [](GameDriver& game, DriveArguments& arguments) {
        const std::string key = arguments.Word();
        game.Config(key, arguments.Rest());
    })

} // namespace Testing
