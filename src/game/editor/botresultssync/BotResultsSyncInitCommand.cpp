/*
 * Registers the results browser's screen with the navigator, tying its name to its scene; the load
 * before navigation is silent, and the view itself comes up with a loader.
 */
#include "game/editor/botresultssync/BotResultsSyncInitCommand.h"

#include "game/editor/botresultssync/BotResultsSyncRules.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::BotResultsSync {

void BotResultsSyncInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({
        .Name = std::string(BotResultsSyncConstants::Navigation::Name),
        .SceneName = std::string(BotResultsSyncConstants::Navigation::SceneName),
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
        .NavigatedViewLoadType = Kestrel::Platform::LoadType::WithLoader,
    });
}

} // namespace Features::BotResultsSync
