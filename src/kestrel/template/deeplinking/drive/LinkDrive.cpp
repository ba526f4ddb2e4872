#include "engine/device/AppLinks.h"
#include "support/DriveCommands.h"

namespace Testing {
namespace {

/// As a second start with the link does: the running game gets it; a stopped one starts with it.
void OpenLink(GameDriver& game, DriveArguments& arguments)
{
    const std::string link = arguments.Name();
    if (!AppLinks::IsGameLink(link))
        throw DriveException(Format("\"{0}\" is no link of the game", link));
    if (!game.IsRunning()) {
        game.Options.Device.LaunchLink = link;
        game.Start();
        game.Options.Device.LaunchLink.clear();
        return;
    }
    AppLinks::Activate(link);
    game.Frames();
}

} // namespace

DRIVE_COMMAND("link", "URL", "opens a wayfarer: link in the game, as a second start with it does", OpenLink)

} // namespace Testing
