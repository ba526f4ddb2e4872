#include "support/DriveCommands.h"

namespace Testing {

DRIVE_COMMAND("config", "KEY JSON", "publishes a hosted setting; restart for the game to fetch it",
    [](GameDriver& game, DriveArguments& arguments) {
        const std::string key = arguments.Word();
        game.Config(key, arguments.Rest());
    })

} // namespace Testing
