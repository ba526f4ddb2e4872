/*
 * Adds commands that pass a right click or half a key press to the driven game, so clicks sent
 * between key-down and key-up happen with the key held.
 */
#include "support/DriveCommands.h"

#include <QKeySequence>

namespace Testing {

DRIVE_COMMAND("right-click", "NAME", "clicks it with the right button, as the map editor removes a tile",
    [](GameDriver& game, DriveArguments& arguments) { game.RightClick(arguments.Name()); })
DRIVE_COMMAND("key-down", "KEY", "holds a key, such as Control for clicks that add to a selection, until key-up",
    [](GameDriver& game, DriveArguments& arguments) {
        const QKeySequence keys(QString::fromStdString(arguments.Word()));
        // An empty text gives 0 keys and a sequence such as A,B gives 2; both are refused.
        if (keys.count() != 1)
            throw DriveException("One key");
        game.KeyDown(keys[0].key());
    })
DRIVE_COMMAND("key-up", "KEY", "lets a held key go", [](GameDriver& game, DriveArguments& arguments) {
    const QKeySequence keys(QString::fromStdString(arguments.Word()));
    if (keys.count() != 1)
        throw DriveException("One key");
    game.KeyUp(keys[0].key());
})

} // namespace Testing
