/*
 * Registers the "tutorial" command, which hands the game to FollowTutorial and ignores its
 * arguments.
 */
#include "support/DriveCommands.h"
#include "support/TutorialPlay.h"

namespace Testing {

DRIVE_COMMAND("tutorial", "", "taps through the tutorial on the screen, if there is one",
    [](GameDriver& game, DriveArguments&) { FollowTutorial(game); })

} // namespace Testing
